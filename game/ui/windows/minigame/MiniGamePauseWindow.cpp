/*
 * Stops the chopping run's clock while the pause page is up, working through MiniGameLinks:
 * OnPreOpen stops the time and OnClose starts it again. Both buttons finish with CloseWindow, and
 * exit ends the run before that.
 */
#include "game/ui/windows/minigame/MiniGamePauseWindow.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/ui/Button.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/minigame/MiniGameLinks.h"

namespace game {

TF_REGISTER_COMPONENT(MiniGamePauseWindow)

void MiniGamePauseWindow::InitCtrl() {
    btnContinue = FindControl<tf::Button>("Root/BG/btnContinue");
    btnExit = FindControl<tf::Button>("Root/BG/btnExit");
}

void MiniGamePauseWindow::OnPreOpen() {
    MiniGameLinks::Instance().stopTime();
}

void MiniGamePauseWindow::InitMsg() {
    if (btnContinue != nullptr) {
        btnContinue->AddListener([this] { OnContinue(); });
    }
    if (btnExit != nullptr) {
        btnExit->AddListener([this] { OnExit(); });
    }
}

void MiniGamePauseWindow::ClearMsg() {
    for (tf::Button* button : {btnContinue, btnExit}) {
        if (button != nullptr) {
            button->RemoveAllListeners();
        }
    }
}

// The clock restarts here and not in the button handlers, so neither handler has to do it and a
// new way to close needs no extra call.
void MiniGamePauseWindow::OnClose() {
    BaseWindowWrapper<MiniGamePauseWindow>::OnClose();
    MiniGameLinks::Instance().startTime();
}

void MiniGamePauseWindow::OnContinue() {
    ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
    CloseWindow();
}

void MiniGamePauseWindow::OnExit() {
    ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    // Leaving early still pays what was chopped: the result comes at once.
    MiniGameLinks::Instance().endNow();
    // Comes after endNow, so the run has been told to end before OnClose starts the clock.
    CloseWindow();
}

}  // namespace game
