/*
 * Wires a window's single button to play a click sound and close the window; InitMsg adds the
 * listener, ClearMsg removes it, and both do nothing if InitCtrl did not find the button.
 */
#include "game/ui/windows/resetworld/ResetWorldWindow.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/ui/Button.h"
#include "game/ui/hud/UiControls.h"

namespace game {

TF_REGISTER_COMPONENT(ResetWorldWindow)

void ResetWorldWindow::InitCtrl() {
    btnOK = FindControl<tf::Button>("Root/BG/btnOK");
}

void ResetWorldWindow::InitMsg() {
    if (btnOK != nullptr) {
        btnOK->AddListener([this] {
            ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
            CloseWindow();
        });
    }
}

void ResetWorldWindow::ClearMsg() {
    if (btnOK != nullptr) {
        btnOK->RemoveAllListeners();
    }
}

}  // namespace game
