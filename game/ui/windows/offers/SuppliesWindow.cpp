/*
 * Offers one rewarded advertisement and, once it has been watched, runs the callback that the
 * opener stored in AdEvent. That callback is the window's only state about the reward: an empty
 * one means there is nothing to give, both at the tap and at the end of the advertisement. Closing
 * the window empties it.
 */
#include "game/ui/windows/offers/SuppliesWindow.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/ui/Button.h"
#include "game/economy/MyAdManager.h"
#include "game/ui/framework/QuillMsgTipWindow.h"
#include "game/ui/hud/UiControls.h"

namespace game {

TF_REGISTER_COMPONENT(SuppliesWindow)

void SuppliesWindow::InitCtrl() {
    btnBtnAD = FindControl<tf::Button>("Root/BG/btnAD");
    btnClose = FindControl<tf::Button>("Root/BG/btnClose");
}

void SuppliesWindow::OnPreOpen() {
    ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
}

void SuppliesWindow::OnClose() {
    // Dropped on every close, so the next opening cannot pay out an old box's reward.
    AdEvent = nullptr;
    BaseWindow::OnClose();
}

void SuppliesWindow::InitMsg() {
    if (btnBtnAD != nullptr) {
        btnBtnAD->AddListener([this] { OnClickAd(); });
    }
    if (btnClose != nullptr) {
        btnClose->AddListener([this] {
            ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
            CloseWindow();
        });
    }
}

void SuppliesWindow::ClearMsg() {
    for (tf::Button* button : {btnBtnAD, btnClose}) {
        if (button != nullptr) {
            button->RemoveAllListeners();
        }
    }
}

void SuppliesWindow::OnClickAd() {
    ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    if (!AdEvent) {
        QuillMsgTipWindow::ShowNoAdTip();
        return;
    }
    MyAdManager::Instance().ShowRewardAD(AdType::FreeFlyWoodBox, [this] {
        // The box may have gone (expired) while the advertisement ran.
        if (AdEvent) {
            // Runs a copy, because a reward that leads to OnClose would otherwise destroy the
            // function while it is executing.
            std::function<void()> reward = AdEvent;
            reward();
        }
        CloseWindow();
    });
}

}  // namespace game
