/*
 * Pays out the offline earnings once per opening, by one of three routes: plain, doubled after an
 * advertisement, or for diamonds. Two flags guard the routes: one is set when the earnings are
 * paid, the other while an advertisement is pending, and either blocks further taps. Every
 * successful route ends in Finish, which queues the coin flight, releases the pop-up schedule and
 * closes the window.
 */
#include "game/ui/windows/offline/OfflineWindow.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Send.h"
#include "game/core/TimeDelayCtrl.h"
#include "game/core/ToolMgr.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/MyAdManager.h"
#include "game/economy/OfflineMgr.h"
#include "game/ui/framework/MsgTipWindow.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/popups/ActionSchedule.h"

namespace game {

TF_REGISTER_COMPONENT(OfflineWindow)

void OfflineWindow::InitCtrl() {
    btnClose = FindControl<tf::Button>("Root/BG/btnClose");
    btnCollect = FindControl<tf::Button>("Root/BG/btnCollect");
    btnAD = FindControl<tf::Button>("Root/BG/btnAD");
    btnDiamond = FindControl<tf::Button>("Root/BG/btnDiamond");
    txtReward = FindControl<tf::Text>("Root/BG/RewardBG/txtReward");
    txtCost = FindControl<tf::Text>("Root/BG/btnDiamond/txtCost");
    objCoin = FindChild("Root/BG/RewardBG/Coin");
}

void OfflineWindow::OnPreOpen() {
    // Both flags are reset here because the window object can be opened again; a leftover flag
    // would make its buttons dead.
    collected_ = false;
    adPending_ = false;
    rewardText_ = ToolMgr::Instance().ACNum(OfflineMgr::Instance().Reward, false, 3);
    ui_controls::SetText(txtReward, rewardText_);
    ui_controls::SetText(txtCost, std::to_string(OfflineMgr::diamondCost));
}

void OfflineWindow::InitMsg() {
    // Closing takes the plain earnings: nothing is lost by closing.
    if (btnClose != nullptr) {
        btnClose->AddListener([this] { OnCollect(); });
    }
    if (btnCollect != nullptr) {
        btnCollect->AddListener([this] { OnCollect(); });
    }
    if (btnAD != nullptr) {
        btnAD->AddListener([this] { OnAd(); });
    }
    if (btnDiamond != nullptr) {
        btnDiamond->AddListener([this] { OnDiamond(); });
    }
}

void OfflineWindow::ClearMsg() {
    for (tf::Button* button : {btnClose, btnCollect, btnAD, btnDiamond}) {
        if (button != nullptr) {
            button->RemoveAllListeners();
        }
    }
}

void OfflineWindow::OnCollect() {
    // Also covers the close button, so the window cannot be closed by it while an advertisement is
    // pending.
    if (collected_ || adPending_) {
        return;
    }
    Collect(1);
}

void OfflineWindow::OnAd() {
    ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    if (collected_ || adPending_) {
        return;
    }
    // Set before the request, so the flag is already up if a callback comes back at once. The
    // first callback pays double; the second only lowers the flag, which lets the player choose
    // again.
    adPending_ = true;
    MyAdManager::Instance().ShowRewardAD(
        AdType::Offline,
        [this] {
            adPending_ = false;
            if (!collected_) {
                Collect(2);
            }
        },
        [this] { adPending_ = false; });
}

void OfflineWindow::OnDiamond() {
    if (collected_ || adPending_) {
        return;
    }
    // The manager takes the diamonds and pays three times, or does nothing when they are short.
    if (!OfflineMgr::Instance().CollectForDiamonds()) {
        ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
        MsgTipWindow::ShowTip("Not much diamonds");
        return;
    }
    Finish();
}

// The multiplier is 1 for plain earnings and 2 after an advertisement; the diamond route does not
// come through here.
void OfflineWindow::Collect(int mul) {
    OfflineMgr::Instance().Collect(mul);
    Finish();
}

void OfflineWindow::Finish() {
    collected_ = true;
    ui_controls::PlaySound(SoundType::SFX_Cash_Register_Buy_Click_1);
    // The position is read now and captured by value, since the queued action may run after the
    // window has closed. Without a coin object the flight starts at the origin.
    const glm::vec3 from = objCoin != nullptr ? objCoin->transform().position() : glm::vec3(0.0f);
    // Queued before OpenOfflineWindow is completed below, so the flight is already waiting when
    // the schedule moves on.
    ActionSchedule::Instance().AddAction(ActionKey::FlyCoin, 2, [from] {
        Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, from, kFlyCoins});
        TimeDelayCtrl* delays = TimeDelayCtrl::Instance();
        if (delays == nullptr) {
            // With no delay controller nothing would complete the action later, so it is completed
            // at once. Otherwise that happens after kFlyCoinTime, 2 seconds.
            ActionSchedule::Instance().CompleteCurAction(ActionKey::FlyCoin);
            return;
        }
        delays->AddDelay(kFlyCoinTime,
                         [] { ActionSchedule::Instance().CompleteCurAction(ActionKey::FlyCoin); });
    });
    // Pop-ups queued behind the earnings (a new station) may follow now.
    ActionSchedule::Instance().CompleteCurAction(ActionKey::OpenOfflineWindow);
    CloseWindow();
}

nlohmann::json OfflineWindow::DumpState() const {
    return {{"open", hasOpen}, {"reward", rewardText_}, {"collected", collected_}};
}

}  // namespace game
