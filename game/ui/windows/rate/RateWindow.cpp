/*
 * Wires the two answers of the rating question. Both play the same click and close the window; yes
 * also calls ToolMgr::ShowRate first. InitMsg adds the listeners and ClearMsg removes them, and
 * each skips a null button.
 */
#include "game/ui/windows/rate/RateWindow.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/ui/Button.h"
#include "game/core/ToolMgr.h"
#include "game/ui/framework/SoundMgr.h"

namespace game {

void RateWindow::InitCtrl() {
    btnYes = FindControl<tf::Button>("Root/BG/btnYes");
    btnNo = FindControl<tf::Button>("Root/BG/btnNo");
}

void RateWindow::InitMsg() {
    if (btnYes != nullptr) {
        btnYes->AddListener([this] { OnYesClick(); });
    }
    if (btnNo != nullptr) {
        btnNo->AddListener([this] { OnNoClick(); });
    }
}

void RateWindow::ClearMsg() {
    if (btnYes != nullptr) {
        btnYes->RemoveAllListeners();
    }
    if (btnNo != nullptr) {
        btnNo->RemoveAllListeners();
    }
}

void RateWindow::OnYesClick() {
    // No result is used, so the window closes whatever comes of the rating request.
    ToolMgr::ShowRate();
    SoundMgr::Instance()->PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    CloseWindow();
}

void RateWindow::OnNoClick() {
    SoundMgr::Instance()->PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    CloseWindow();
}

TF_REGISTER_COMPONENT(RateWindow)

}  // namespace game
