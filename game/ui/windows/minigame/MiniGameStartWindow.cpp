/*
 * Offers the chopping run and starts it on a tap. The start button sends the tip message, calls
 * start through MiniGameLinks and closes the page; the close button only closes it.
 */
#include "game/ui/windows/minigame/MiniGameStartWindow.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/ui/Button.h"
#include "game/core/Send.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/minigame/MiniGameLinks.h"

namespace game {

TF_REGISTER_COMPONENT(MiniGameStartWindow)

void MiniGameStartWindow::InitCtrl() {
    btnStart = FindControl<tf::Button>("Root/BG/btnStart");
    btnClose = FindControl<tf::Button>("Root/BG/btnClose");
}

void MiniGameStartWindow::InitMsg() {
    // Reset together with adding the listeners, so each registration allows one start.
    started_ = false;
    if (btnStart != nullptr) {
        btnStart->AddListener([this] { OnStart(); });
    }
    if (btnClose != nullptr) {
        btnClose->AddListener([this] {
            ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
            CloseWindow();
        });
    }
}

void MiniGameStartWindow::ClearMsg() {
    for (tf::Button* button : {btnStart, btnClose}) {
        if (button != nullptr) {
            button->RemoveAllListeners();
        }
    }
}

void MiniGameStartWindow::OnStart() {
    // A second tap would otherwise call start again for a run already begun.
    if (started_) {
        return;
    }
    started_ = true;
    // Sent only when the run starts; closing the page leaves the tip as it was.
    Send::SendMsg(SendType::ShowMiniGameTip, {false});
    MiniGameLinks::Instance().start();
    ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    CloseWindow();
}

}  // namespace game
