/*
 * Drives one station's panel: a hint floating over the station and an upgrade part that opens and
 * closes. The model works out what to show as a FloorPanelShown and Apply copies that to the
 * controls, so the handlers change the model first and call Apply last. A component on the panel
 * object runs Follow each frame, which keeps the panel at its station and closes it when the
 * station goes out of view. Panels for special stations derive from this one and extend Apply.
 */
#include "game/ui/windows/floor/FloorUI.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Util.h"
#include "game/economy/FloorInfo.h"
#include "game/ui/framework/UIUtil.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/floor/FloorPanelFollow.h"

namespace game {

namespace {
constexpr const char* kLevelUp = "BG/LevelUp";
constexpr const char* kBg = "BG/LevelUp/LevelUpBg/";
// Seconds of unscaled time; OpenUpgradeUI starts the count and Follow runs it down to zero.
constexpr float kAnimatingTime = 0.5f;

// Gives null when the root, the path or the component is missing, so a layout without some control
// still works as long as its users check for null.
template <class T>
T* ComponentAt(tf::GameObject* root, const std::string& path) {
    tf::GameObject* go = root != nullptr ? root->Find(path) : nullptr;
    return go != nullptr ? go->GetComponent<T>() : nullptr;
}

// A language key with "{0}" filled in after translation.
void SetFormatted(tf::Text* text, const std::string& key, int arg) {
    UIUtil::SetTextFormat(text, key, {std::to_string(arg)});
}
}  // namespace

// The panel object is kept twice: as a plain pointer for everyday use and as a handle for the
// destructor, which may run after the object is gone.
FloorUI::FloorUI(tf::GameObject* panel) : itemGo(panel), itemHandle(panel) {
    FindComponents();
    bg = Child("BG");
    // The layout carries every kind's extras; a kind's panel shows its own (crane, machine).
    for (const char* extra :
         {"BG/LevelUp/LevelUpBg/btnAD", "BG/LevelUp/LevelUpBg/TextEfficiency/ArrowL",
          "BG/LevelUp/LevelUpBg/TextEfficiency/ArrowR"}) {
        ui_controls::Show(Child(extra), false);
    }
    ++panelCount;
    all.push_back(this);
    if (itemGo != nullptr) {
        auto* follow = itemGo->GetComponent<FloorPanelFollow>();
        // A component already on the object is reused, so the panel does not get two Follow calls
        // a frame.
        if (follow == nullptr) {
            follow = itemGo->AddComponent<FloorPanelFollow>();
        }
        follow->onUpdate = [this] { Follow(); };
    }
    if (components.btnUpgrade != nullptr) {
        components.btnUpgrade->AddListener([this] { OnClickUpgrade(); });
    }
    if (components.btnStage != nullptr) {
        components.btnStage->AddListener([this] { OnClickStage(); });
    }
}

FloorUI::~FloorUI() {
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // The follow component belongs to the panel object and can outlive this one. Its callback
    // holds this pointer, so it has to be emptied here.
    if (tf::GameObject* go = itemHandle.get()) {
        if (auto* follow = go->GetComponent<FloorPanelFollow>()) {
            follow->onUpdate = nullptr;
        }
    }
}

tf::GameObject* FloorUI::Child(const char* path) const {
    return itemGo != nullptr ? itemGo->Find(path) : nullptr;
}

tf::Button* FloorUI::Button(const char* path) const {
    tf::GameObject* go = Child(path);
    return go != nullptr ? go->GetComponent<tf::Button>() : nullptr;
}

void FloorUI::FindComponents() {
    const std::string bg = kBg;
    components.objUpdataTip = Child("BG/HintBtn");
    components.imgUpdataTip = ComponentAt<tf::Image>(itemGo, "BG/HintBtn");
    components.objResetTip = Child("BG/HintBtn/Reset");
    if (tf::GameObject* stars = Child("BG/LevelUp/LevelUpBg/stars")) {
        for (int i = 0; i < stars->childCount(); ++i) {
            tf::GameObject* holder = stars->GetChild(i);
            // The first child of each holder is the star that gets switched on and off. Holders
            // without children are skipped, so an index in starList counts usable stars and may
            // differ from the holder's own index.
            if (holder->childCount() > 0) {
                components.starList.push_back(holder->GetChild(0));
            }
        }
    }
    components.txtLevel = ComponentAt<tf::Text>(itemGo, bg + "txtLv");
    components.imgStage = ComponentAt<tf::Image>(itemGo, bg + "txtLv/IconMedal");
    components.txtTitle = ComponentAt<tf::Text>(itemGo, bg + "txtMain");
    components.txtLevelDase = ComponentAt<tf::Text>(itemGo, bg + "txtUnlock");
    components.imgLevelDaseIcon = ComponentAt<tf::Image>(itemGo, bg + "txtUnlock/Img");
    components.imgProgress = ComponentAt<tf::Image>(itemGo, bg + "fillBg/fill");
    components.txtMoney = ComponentAt<tf::Text>(itemGo, bg + "TextEfficiency");
    components.imgIcon = ComponentAt<tf::Image>(itemGo, bg + "TextEfficiency/ImageIcon");
    components.btnUpgrade = ComponentAt<tf::Button>(itemGo, bg + "btnUpgrade_Group/btnGreen");
    components.txtUpgrade = ComponentAt<tf::Text>(itemGo, bg + "btnUpgrade_Group/btnGreen/Text");
    components.btnStage = ComponentAt<tf::Button>(itemGo, bg + "btnUpgrade_Group/btnGold");
    components.objMax = Child("BG/LevelUp/LevelUpBg/btnUpgrade_Group/btnGray");
    components.txtMax = ComponentAt<tf::Text>(itemGo, bg + "btnUpgrade_Group/btnGray/Max_Text");
    components.objMaxIcon = Child("BG/LevelUp/LevelUpBg/btnUpgrade_Group/btnGray/UP (1)");
    if (tf::GameObject* fx = Child("BG/LevelUp/LevelUpBg/btnUpgrade_Group/FX_box_ui")) {
        components.pasUpgradeFx = fx->GetComponentInChildren<tf::ParticleSystem>(true);
    }
    components.traUi = Child(kLevelUp);
    components.animator = ComponentAt<tf::Animator>(itemGo, kLevelUp);
}

// Gives the panel to a station and starts it closed: the opened part is hidden and the animator
// reset before the model takes the new station, so nothing of the previous one stays open.
void FloorUI::SetData(FloorInfo* info) {
    animatingTime = 0.0f;
    if (components.animator != nullptr) {
        components.animator->Rebind();
        components.animator->SetBool("Open", false);
    }
    ui_controls::Show(components.traUi, false);
    model.SetData(info);
    Apply();
}

void FloorUI::ClearData() {
    model.ClearData();
    ui_controls::Show(components.traUi, false);
}

// This and the three methods below follow one pattern: the model recomputes its part of the shown
// values, then Apply writes the controls. Calling the model alone would leave the screen behind.
void FloorUI::Refresh() {
    model.Refresh();
    Apply();
}

void FloorUI::RefreshTime() {
    model.RefreshTime();
    Apply();
}

void FloorUI::RefreshUI() {
    model.RefreshUI();
    Apply();
}

void FloorUI::RefreshUpgradeTip() {
    model.RefreshUpgradeTip();
    Apply();
}

void FloorUI::OpenUpgradeUI() {
    if (model.Info() == nullptr) {
        return;
    }
    // The part is made visible before its animator or tween is started on it.
    ui_controls::Show(components.traUi, true);
    if (components.animator != nullptr) {
        components.animator->SetBool("Open", true);
    }
    // The panels sit first in their layer, behind the windows; the open one above the others.
    if (itemGo != nullptr && panelCount > 0) {
        // With six panels the opened one goes to index 5, the last of the places 0 to 5, and so is
        // drawn over its neighbours but under whatever follows them in the layer.
        itemGo->SetSiblingIndex(panelCount - 1);
    }
    // The model has to be open before Apply, which skips the whole upgrade part otherwise.
    model.Open();
    animatingTime = kAnimatingTime;
    PlayOpen();
    Apply();
}

void FloorUI::CloseUpgradeUI() {
    if (components.animator != nullptr) {
        components.animator->SetBool("Open", false);
    }
    animatingTime = 0.0f;
    model.Close();
    ui_controls::Show(components.traUi, false);
    // With the model closed, this updates the hint and leaves the upgrade controls alone.
    Apply();
}

// The opened part pops up from its bottom edge (in place of an animation controller).
void FloorUI::PlayOpen() {
    tf::GameObject* part = components.traUi;
    // A part with an animator is moved by that instead; two drivers would fight over the scale.
    if (part == nullptr || components.animator != nullptr) {
        return;
    }
    // A tween still running from an earlier opening is stopped first. The scale then starts at 0.6
    // and reaches 1 in 0.2 seconds, overshooting a little on the way.
    tf::KillTweens(part);
    part->transform().SetLocalScale(glm::vec3(0.6f));
    tf::DOScale(part->transform(), 1.0f, 0.2f)
        .SetEase(tf::Ease::OutBack)
        .SetTarget(part)
        .SetUpdate(true);
}

// Runs once a frame from the follow component. The locate callback says whether the station can be
// seen and writes its screen point.
void FloorUI::Follow() {
    if (animatingTime > 0.0f) {
        animatingTime = std::max(0.0f, animatingTime - tf::Time::unscaledDeltaTime());
    }
    // Without a locate callback the panel stays where it is and its visibility is left unchanged.
    if (!locate || itemGo == nullptr) {
        return;
    }
    glm::vec2 screen(0.0f);
    const bool shown = locate(screen);
    // The controls are written just when the visibility flips, not every frame. A panel whose
    // station leaves the view is also closed, so it does not come back open.
    if (shown != onScreen) {
        onScreen = shown;
        if (!shown && model.IsOpen()) {
            CloseUpgradeUI();
        }
        Apply();
    }
    if (!shown) {
        return;
    }
    // Screen pixels to the units of the layer the panel lives in (the canvas scales the layout).
    auto* rect = itemGo->GetComponent<tf::RectTransform>();
    tf::GameObject* layer = itemGo->parent();
    auto* layerRect = layer != nullptr ? layer->GetComponent<tf::RectTransform>() : nullptr;
    const glm::vec2 screenSize = tf::Input::screenSize();
    // A screen size of zero would make the division below meaningless.
    if (rect == nullptr || layerRect == nullptr || screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
        return;
    }
    // Each axis is scaled by layer size over screen size. On a 540 by 960 screen with a layer of
    // 1080 by 1920 units, the point (270, 480) becomes (540, 960).
    rect->SetAnchoredPosition(screen * (layerRect->size() / screenSize));
}

// Closes an open panel on a press outside it. It acts on the frame the button goes down, so
// holding the button does not repeat it.
void FloorUI::ClickDetect() {
    if (!model.IsOpen() || !tf::Input::GetMouseButtonDown(0)) {
        return;
    }
    if (!HitsPanel(tf::Input::mousePosition())) {
        CloseUpgradeUI();
    }
}

// Tells whether a press belongs to the opened part. Without a UI system or any hit the answer is
// no, which ClickDetect treats as a press outside.
bool FloorUI::HitsPanel(glm::vec2 screenPoint) const {
    tf::UiSystem* ui = tf::UiSystem::Current();
    if (ui == nullptr || components.traUi == nullptr) {
        return false;
    }
    std::vector<tf::Graphic*> hits;
    ui->Raycast(screenPoint, hits);
    if (hits.empty()) {
        return false;
    }
    // Just the first hit is judged. Walking up its parents lets a label deep inside a button count
    // as part of the panel, while a hit on another window does not.
    for (tf::GameObject* go = &hits.front()->gameObject(); go != nullptr; go = go->parent()) {
        if (go == components.traUi) {
            return true;
        }
    }
    return false;
}

void FloorUI::OnClickUpgrade() {
    FloorInfo* info = model.Info();
    if (info == nullptr) {
        return;
    }
    const bool upgraded = model.OnClickUpgrade();
    if (upgraded) {
        // The level is read after the model's upgrade call, so the special sound goes by the level
        // the station has then.
        const bool special =
            std::find(FloorInfo::SpecialSoundLevels.begin(), FloorInfo::SpecialSoundLevels.end(),
                      info->FloorLevel()) != FloorInfo::SpecialSoundLevels.end();
        ui_controls::PlaySound(special ? SoundType::SFX_Powerup_Rich_1
                                       : SoundType::SFX_Powerup_Crystal_1);
        if (components.pasUpgradeFx != nullptr) {
            components.pasUpgradeFx->Play();
        }
    } else {
        ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    }
    // Needed after a refused upgrade as well, since the model may have changed what it shows.
    Apply();
}

void FloorUI::OnClickStage() {
    ui_controls::PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    if (openStageWindow != nullptr) {
        openStageWindow(model.Info());
    } else {
        // The stage window comes with the economy's windows; until then the manager logs it.
        WindowMgr::Instance().OpenWindow("ResetFloorWindow");
    }
}

// The closed panel's hint bobs gently so the player notices it.
void FloorUI::BobHint(bool on) {
    tf::GameObject* hint = components.objUpdataTip;
    // Apply calls this often with the same value. Starting over each time would restart the
    // movement and take a position in the middle of a bob as the new rest position, so the hint
    // would drift.
    if (hint == nullptr || on == hintBobbing) {
        return;
    }
    hintBobbing = on;
    tf::KillTweens(hint);
    auto* rect = hint->GetComponent<tf::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    if (!on) {
        // Stopping the tween leaves the hint wherever it was, so it is put back at the saved
        // position.
        rect->SetAnchoredPosition(hintRest);
        return;
    }
    hintRest = rect->anchoredPosition();
    const glm::vec2 rest = hintRest;
    // The offset runs from 0 to 14 units in 0.6 seconds and back again without end, so one full
    // bob takes 1.2 seconds. It is added to the rest position, which stays fixed meanwhile.
    tf::DOValue([] { return 0.0f; },
                [rect, rest](float y) { rect->SetAnchoredPosition(rest + glm::vec2(0.0f, y)); },
                14.0f, 0.6f)
        .SetEase(tf::Ease::InOutSine)
        .SetLoops(-1, tf::LoopType::Yoyo)
        .SetTarget(hint)
        .SetUpdate(true);
}

// Copies the model's shown values to the controls and decides nothing about the station itself.
// Derived panels call this first and then write their own extras.
void FloorUI::Apply() {
    using ui_controls::Show;
    const FloorPanelShown& s = model.Shown();
    // Two conditions meet here: the model wants the panel visible, and Follow last found the
    // station in view.
    Show(bg, s.visible && onScreen);
    Show(components.objUpdataTip, s.hint);
    BobHint(s.hint && s.visible && onScreen);
    Show(components.objResetTip, s.hintReset);
    if (components.imgUpdataTip != nullptr) {
        components.imgUpdataTip->SetEnabled(s.hintImage);
    }
    // The controls below belong to the opened part. They keep old values while it is closed and
    // are written again when it opens.
    if (!s.open) {
        return;
    }
    ui_controls::SetText(components.txtLevel, s.levelText);
    Show(components.imgStage, s.medal);
    if (s.medal) {
        Util::SetSprite(components.imgStage, s.medalSprite, "UI");
    }
    ui_controls::SetText(components.txtTitle, s.title);
    // The text for the highest level has no place for a number, so it skips the formatting.
    if (s.levelDaseKey == FloorUIModel::MAX_TEXT) {
        ui_controls::SetText(components.txtLevelDase, s.levelDaseKey);
    } else {
        SetFormatted(components.txtLevelDase, s.levelDaseKey, s.levelDaseArg);
    }
    Show(components.imgLevelDaseIcon, s.levelDaseIcon);
    if (s.levelDaseIcon) {
        Util::SetSprite(components.imgLevelDaseIcon, s.levelDaseIconSprite, "UI");
    }
    if (components.imgProgress != nullptr) {
        components.imgProgress->SetFillAmount(s.progress);
    }
    ui_controls::SetText(components.txtMoney, s.moneyText);
    for (std::size_t i = 0; i < components.starList.size(); ++i) {
        // With three stars, the entries 0, 1 and 2 are shown and the rest hidden.
        Show(components.starList[i], static_cast<int>(i) < s.stars);
    }
    Show(components.btnUpgrade, s.upgradeButton);
    ui_controls::SetText(components.txtUpgrade, s.upgradeText);
    Show(components.btnStage, s.stageButton);
    Show(components.objMax, s.grayButton);
    ui_controls::SetText(components.txtMax, s.grayText);
    Show(components.objMaxIcon, s.grayIcon);
}

// Reports the model's shown values, not the controls, so it also works where a layout lacks some
// of them. Without a station, FloorID and world are 0.
nlohmann::json FloorUI::DumpState() const {
    const FloorPanelShown& s = model.Shown();
    const FloorInfo* info = model.Info();
    nlohmann::json out = {{"open", s.open},
                          {"hint", s.hint},
                          {"hintReset", s.hintReset},
                          {"FloorID", info != nullptr ? info->id : 0},
                          {"world", info != nullptr ? info->Factory() : 0}};
    // The upgrade details are added just for an open panel; a reader must expect these keys to be
    // absent otherwise.
    if (s.open) {
        nlohmann::json buttons = nlohmann::json::array();
        for (const auto& [name, on] :
             {std::pair{"upgrade", s.upgradeButton}, std::pair{"stage", s.stageButton},
              std::pair{"gray", s.grayButton}}) {
            if (on) {
                buttons.push_back(name);
            }
        }
        out.update({{"level", s.levelText},
                    {"title", s.title},
                    {"nextMilestone", s.levelDaseKey},
                    {"nextMilestoneLevel", s.levelDaseArg},
                    {"income", s.moneyText},
                    {"progress", s.progress},
                    {"stars", s.stars},
                    {"price", s.upgradeButton ? s.upgradeText : s.grayText},
                    {"buttons", buttons},
                    {"medal", s.medalSprite}});
    }
    return out;
}

}  // namespace game
