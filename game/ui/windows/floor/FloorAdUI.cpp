/*
 * Adds an advertisement boost button to the common station panel. A tap asks for a rewarded
 * advertisement, whose callback extends the boost on the station and refreshes the panel. Apply
 * runs the base step first and then shows either the countdown or the offer, as the model's shown
 * values say.
 */
#include "game/ui/windows/floor/FloorAdUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Util.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/MyAdManager.h"
#include "game/ui/framework/UIUtil.h"
#include "game/ui/hud/UiControls.h"

namespace game {

FloorAdUI::FloorAdUI(tf::GameObject* panel) : FloorUI(panel) {
    btnAD = Button("BG/LevelUp/LevelUpBg/btnAD");
    AddGO = Child("BG/LevelUp/LevelUpBg/btnAD/Add");
    TimeGO = Child("BG/LevelUp/LevelUpBg/btnAD/Time");
    if (tf::GameObject* text = Child("BG/LevelUp/LevelUpBg/btnAD/Time/Text")) {
        txtADTime = text->GetComponent<tf::Text>();
    }
    objFreeBtn = Child("BG/LevelUp/LevelUpBg/btnAD/Add/Free");
    objNoFreeBtn = Child("BG/LevelUp/LevelUpBg/btnAD/Add/NoFree");
    objNoClick = Child("BG/LevelUp/LevelUpBg/btnAD/Add/Free/Click");
    if (btnAD != nullptr) {
        btnAD->AddListener([this] { OnBtnAdClick(); });
        // The base constructor hides this button on every panel, so it is shown again here.
        ui_controls::Show(btnAD, true);
    }
}

void FloorAdUI::OnBtnAdClick() {
    ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    FloorInfo* info = Info();
    // No second advertisement is offered while a boost is running.
    if (info == nullptr || info->IsAdBoost()) {
        return;
    }
    MyAdManager::Instance().ShowRewardAD(AdType::DoubleHand, [this, info] {
        // The panel may have been given to another station while the advertisement ran.
        if (Info() == info) {
            info->AddAdTime();
            Refresh();
        }
    });
}

void FloorAdUI::Apply() {
    FloorUI::Apply();
    using ui_controls::Show;
    const FloorPanelShown& s = model.Shown();
    Show(TimeGO, s.adTime);
    Show(AddGO, s.adAdd);
    // The free variant and its click mark stay hidden; the offer appears through objNoFreeBtn.
    Show(objFreeBtn, false);
    Show(objNoClick, false);
    Show(objNoFreeBtn, s.adAdd);
    if (btnAD != nullptr) {
        btnAD->interactable = s.adInteractable;
    }
    // The countdown text is written just while the countdown is shown.
    if (s.adTime) {
        ui_controls::SetText(txtADTime, s.adTimeText);
    }
}

}  // namespace game
