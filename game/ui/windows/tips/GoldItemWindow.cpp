/*
 * Shows the cash worth of one treasure tip and pays it once when sold. Open stores the tip before
 * it asks for the window, because OnPreOpen reads the reward from it. OnClose hands the tip back
 * through Recycle and forgets it, so an opening without a new tip would show a reward of 0.
 */
#include "game/ui/windows/tips/GoldItemWindow.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Send.h"
#include "game/core/ToolMgr.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/MyAdManager.h"
#include "game/economy/TipGiftInfo.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/hud/UiControls.h"

namespace game {

TF_REGISTER_COMPONENT(GoldItemWindow)

void GoldItemWindow::Open(TipGiftInfo* info) {
    if (info == nullptr) {
        tf::LogError("tipGiftInfo cant be null");
        return;
    }
    GoldItemWindow* window = Instance();
    if (window == nullptr) {
        return;
    }
    window->info_ = info;
    WindowMgr::Instance().OpenWindow<GoldItemWindow>();
}

void GoldItemWindow::InitCtrl() {
    btnClose = FindControl<tf::Button>("Root/BG/btnClose");
    btnSell = FindControl<tf::Button>("Root/BG/btnSell");
    txtReward = FindControl<tf::Text>("Root/BG/RewardBG/txtReward");
}

void GoldItemWindow::OnPreOpen() {
    sold_ = false;
    // The sum is fixed here, so the sale pays what the text was made from even if the tip's own
    // count changes later.
    reward_ = info_ != nullptr ? info_->GetRewardCount() : 0.0;
    ui_controls::SetText(txtReward, ToolMgr::Instance().ACNum(reward_, false, 3));
}

void GoldItemWindow::InitMsg() {
    if (btnClose != nullptr) {
        btnClose->AddListener([this] {
            ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
            CloseWindow();
        });
    }
    if (btnSell != nullptr) {
        btnSell->AddListener([this] { OnSell(); });
    }
}

void GoldItemWindow::ClearMsg() {
    for (tf::Button* button : {btnClose, btnSell}) {
        if (button != nullptr) {
            button->RemoveAllListeners();
        }
    }
}

void GoldItemWindow::OnClose() {
    BaseWindowWrapper<GoldItemWindow>::OnClose();
    if (info_ != nullptr) {
        info_->Recycle();
        // Forgetting the tip keeps a repeated close from recycling it twice.
        info_ = nullptr;
    }
}

void GoldItemWindow::OnSell() {
    if (sold_) {
        return;
    }
    // Set before anything is paid, so a second call cannot pay again; OnPreOpen clears it for the
    // next treasure.
    sold_ = true;
    // The coins start at the sell button, or at the origin when that button was not found.
    const glm::vec3 from =
        btnSell != nullptr ? btnSell->gameObject().transform().position() : glm::vec3(0.0f);
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, from, kFlyCoins});
    CurrencyMgr::Instance().AddCoin(reward_);
    ui_controls::PlaySound(SoundType::SFX_Cash_Register_Buy_Click_1);
    CloseWindow();
    MyAdManager::Instance().ShowInterstitialAD(nullptr);
}

nlohmann::json GoldItemWindow::DumpState() const {
    return {{"open", hasOpen}, {"reward", reward_}, {"sold", sold_}};
}

}  // namespace game
