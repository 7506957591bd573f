/*
 * Offers one cash gift in two sizes and pays it once. Open stores the tip; OnPreOpen then resets
 * the flags and timer, reads the amount and hides the free button, which Update brings out after a
 * delay. Both gift buttons end in Collect with their own factor, and collected_ lets only the
 * first payment through. OnClose recycles the tip and forgets it.
 */
#include "game/ui/windows/tips/TipGiftWindow.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Send.h"
#include "game/core/ToolMgr.h"
#include "game/data/RefTipGift.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/MyAdManager.h"
#include "game/economy/TipGiftInfo.h"
#include "game/ui/framework/UIUtil.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/hud/UiControls.h"

namespace game {

TF_REGISTER_COMPONENT(TipGiftWindow)

void TipGiftWindow::Open(TipGiftInfo* info) {
    if (info == nullptr) {
        tf::LogError("tipGiftInfo cant be null");
        return;
    }
    TipGiftWindow* window = Instance();
    if (window == nullptr) {
        return;
    }
    // Set before the window opens, since OnPreOpen takes the amount and the description from it.
    window->info_ = info;
    WindowMgr::Instance().OpenWindow<TipGiftWindow>();
}

void TipGiftWindow::InitCtrl() {
    btnClose = FindControl<tf::Button>("Root/BG/btnClose");
    btnAD = FindControl<tf::Button>("Root/BG/btnAD");
    btnFree = FindControl<tf::Button>("Root/BG/btnFree");
    txtDesc = FindControl<tf::Text>("Root/BG/txtDesc");
    txtReward = FindControl<tf::Text>("Root/BG/RewardBG/txtReward");
    txtAD = FindControl<tf::Text>("Root/BG/btnAD/Text");
}

void TipGiftWindow::OnPreOpen() {
    collected_ = false;
    adPending_ = false;
    shownTime_ = 0.0f;
    // Read once and kept, so both labels and the later payment rest on the same sum. Without a tip
    // it is 0.
    reward_ = info_ != nullptr ? info_->GetRewardCount() : 0.0;
    if (info_ != nullptr && info_->refTipGift != nullptr) {
        UIUtil::SetText(txtDesc, info_->refTipGift->Desc);
    }
    // The plain gift in the box; the advertisement's button shows what ten times makes.
    const ToolMgr& tool = ToolMgr::Instance();
    ui_controls::SetText(txtReward, tool.ACNum(reward_, false, 3));
    // The format drops trailing zeros, so the factor 10.0 reads x10. For a reward of 50 the amount
    // beside it is made from 500.
    ui_controls::SetText(
        txtAD, fmt::format("x{:.7g}  {}", kAdMul, tool.ACNum(reward_ * kAdMul, false, 3)));
    ui_controls::Show(btnFree, false);
}

void TipGiftWindow::InitMsg() {
    if (btnClose != nullptr) {
        btnClose->AddListener([this] {
            ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
            CloseWindow();
        });
    }
    if (btnAD != nullptr) {
        btnAD->AddListener([this] { OnAd(); });
    }
    if (btnFree != nullptr) {
        btnFree->AddListener([this] { OnFree(); });
    }
}

void TipGiftWindow::ClearMsg() {
    for (tf::Button* button : {btnClose, btnAD, btnFree}) {
        if (button != nullptr) {
            button->RemoveAllListeners();
        }
    }
}

void TipGiftWindow::OnClose() {
    BaseWindowWrapper<TipGiftWindow>::OnClose();
    // The gift may be offered again, and its group has one button fewer on screen.
    if (info_ != nullptr) {
        info_->Recycle();
        // Forgetting the tip keeps a repeated close from recycling it twice.
        info_ = nullptr;
    }
}

void TipGiftWindow::Update() {
    // The button's visibility is the record that the delay has passed, so the timer stops once it
    // is shown.
    if (!hasOpen || FreeShown()) {
        return;
    }
    // The time adds up to the 2 seconds of kFreeDelay: with frames of 0.5 seconds, the fourth one
    // shows the button.
    shownTime_ += tf::Time::unscaledDeltaTime();
    if (shownTime_ >= kFreeDelay) {
        ui_controls::Show(btnFree, true);
    }
}

bool TipGiftWindow::FreeShown() const {
    return ui_controls::IsShown(btnFree);
}

void TipGiftWindow::OnFree() {
    // This method is public, so the test also keeps a direct call from paying before the delay is
    // over.
    if (!FreeShown()) {
        return;
    }
    Collect(1.0);
}

void TipGiftWindow::OnAd() {
    ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    if (collected_ || adPending_) {
        return;
    }
    adPending_ = true;
    MyAdManager::Instance().ShowRewardAD(
        AdType::TipGift,
        [this] {
            // This must come before Collect, which refuses to pay while a request is pending.
            adPending_ = false;
            Collect(kAdMul);
        },
        [this] { adPending_ = false; });
}

void TipGiftWindow::Collect(double mul) {
    // The pending test stops the free button from paying while an advertisement is under way. If
    // the second callback runs instead of the reward, it clears that flag and both buttons work
    // again.
    if (collected_ || adPending_) {
        return;
    }
    // Set ahead of the payment and kept until the next OnPreOpen, so one opening cannot pay twice.
    collected_ = true;
    const glm::vec3 from =
        btnAD != nullptr ? btnAD->gameObject().transform().position() : glm::vec3(0.0f);
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, from, kFlyCoins});
    // A reward of 50 adds 500 through the advertisement and 50 through the free button.
    CurrencyMgr::Instance().AddCoin(reward_ * mul);
    ui_controls::PlaySound(SoundType::SFX_Cash_Register_Buy_Click_1);
    CloseWindow();
}

nlohmann::json TipGiftWindow::DumpState() const {
    return {
        {"open", hasOpen}, {"reward", reward_}, {"free", FreeShown()}, {"collected", collected_}};
}

}  // namespace game
