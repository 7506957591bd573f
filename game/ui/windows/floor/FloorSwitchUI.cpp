/*
 * Adds two arrows to the common station panel for stepping through product looks. Each arrow plays
 * a click, lets the model change the look and calls Apply, which writes the arrows and the product
 * picture from the model's shown values.
 */
#include "game/ui/windows/floor/FloorSwitchUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Util.h"
#include "game/ui/hud/UiControls.h"

namespace game {

// The base constructor hides both arrows; Apply shows them again as the model allows.
FloorSwitchUI::FloorSwitchUI(tf::GameObject* panel) : FloorUI(panel) {
    btnNextItem = Button("BG/LevelUp/LevelUpBg/TextEfficiency/ArrowR");
    btnBackItem = Button("BG/LevelUp/LevelUpBg/TextEfficiency/ArrowL");
    if (btnNextItem != nullptr) {
        btnNextItem->AddListener([this] { OnClickNextItem(); });
    }
    if (btnBackItem != nullptr) {
        btnBackItem->AddListener([this] { OnClickBackItem(); });
    }
}

void FloorSwitchUI::OnClickNextItem() {
    ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
    model.OnClickNextItem();
    Apply();
}

void FloorSwitchUI::OnClickBackItem() {
    ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Settings_Switch_2);
    model.OnClickBackItem();
    Apply();
}

void FloorSwitchUI::Apply() {
    FloorUI::Apply();
    const FloorPanelShown& s = model.Shown();
    // The arrows and the picture sit inside the opened part, so a closed panel needs no update.
    // Opening it calls Apply again.
    if (!s.open) {
        return;
    }
    ui_controls::Show(btnNextItem, s.arrowNext);
    ui_controls::Show(btnBackItem, s.arrowBack);
    if (tf::GameObject* icon = Child("BG/LevelUp/LevelUpBg/TextEfficiency/ImageIcon")) {
        Util::SetSprite(icon->GetComponent<tf::Image>(), s.productSprite, "UI");
        ui_controls::Show(icon, true);
    }
}

}  // namespace game
