/*
 * Shows a message with one button and runs the caller's action when that button is tapped. ShowTip
 * stores the texts and the action in the window instance first and then asks the manager to open
 * it. Both click handlers empty the stored action before closing, so it can't carry over into the
 * next tip.
 */
#include "game/ui/popups/TipWindow.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/UIUtil.h"

namespace game {

void TipWindow::ShowTip(std::string_view tip, std::string_view btnText,
                        std::function<void()> callback) {
    TipWindow* window = Instance();
    if (window != nullptr) {
        window->callback = std::move(callback);
        UIUtil::SetText(window->txtDesc, tip);
        UIUtil::SetText(window->txtButtn, btnText);
    }
    WindowMgr::Instance().OpenWindow<TipWindow>();
}

void TipWindow::InitCtrl() {
    btnOK = FindControl<tf::Button>("Root/BG/Buttons/btn");
    txtDesc = FindControl<tf::Text>("Root/BG/txtTipDesc");
    txtButtn = FindControl<tf::Text>("Root/BG/Buttons/btn/txtCount");
}

void TipWindow::InitMsg() {
    if (btnOK != nullptr) {
        btnOK->AddListener([this] { OnOKClick(); });
    }
}

void TipWindow::ClearMsg() {
    if (btnOK != nullptr) {
        btnOK->RemoveAllListeners();
    }
}

void TipWindow::OnOKClick() {
    // Taken first: a second tap during the close animation runs nothing.
    std::function<void()> action = std::move(callback);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    callback = nullptr;
    if (action) {
        action();
    }
    CloseWindow();
}

void TipWindow::OnCloseClick() {
    callback = nullptr;
    CloseWindow();
}

TF_REGISTER_COMPONENT(TipWindow)

}  // namespace game
