#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Handle.h"

#include <nlohmann/json_fwd.hpp>

#include "game/ui/windows/floor/FloorUIModel.h"

namespace tf {
class Animator;
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace tf

namespace game {

class FloorInfo;

// The small panel over an unlocked station (the station's "FloorUI" child). Closed it shows a
// hint when the station can be upgraded or staged; a tap on the station opens it with the
// level, stage medal, next milestone, income per cycle, progress, stars and the upgrade or
// stage button; a tap anywhere outside the opened part closes it. This is the logging yards'
// panel; the crane and the machines add their own buttons.
class FloorUI {
  public:
    // Opens the stage window for a station; set by the start-up code (the window is elsewhere).
    static inline void (*openStageWindow)(FloorInfo*) = nullptr;

    // `panel` is an instance of the panel layout, laid over the screen behind every window.
    explicit FloorUI(tf::GameObject* panel);
    virtual ~FloorUI();
    FloorUI(const FloorUI&) = delete;
    FloorUI& operator=(const FloorUI&) = delete;

    tf::GameObject* ItemGo() const { return itemGo; }
    FloorInfo* Info() const { return model.Info(); }

    void SetData(FloorInfo* info);
    void ClearData();
    virtual void Refresh();
    virtual void RefreshTime();
    void RefreshUI();
    void RefreshUpgradeTip();
    void OpenUpgradeUI();
    void CloseUpgradeUI();
    // Every frame while bound: a press outside the opened panel closes it.
    void ClickDetect();
    bool IsOpen() const { return model.IsOpen(); }
    bool isAnimating() const { return animatingTime > 0.0f; }
    // Where the station's label is on screen, in pixels; false while the station is not shown.
    // Set by whoever places the panel (the station side); without it the panel stays put.
    std::function<bool(glm::vec2& screenPoint)> locate;
    // Each frame: follows the station and counts down the opening guard.
    void Follow();

    void OnClickUpgrade();
    void OnClickStage();
    // Whether a screen point falls on the opened panel (its "BG/LevelUp" part).
    bool HitsPanel(glm::vec2 screenPoint) const;

    const FloorUIModel& Model() const { return model; }
    nlohmann::json DumpState() const;
    // Every panel that exists, for the state dump.
    static const std::vector<FloorUI*>& All() { return all; }

  protected:
    virtual void Apply();
    tf::Button* Button(const char* path) const;
    tf::GameObject* Child(const char* path) const;

    tf::GameObject* itemGo = nullptr;
    // The panel object outlives the panel in play, but not at shutdown (the scene goes first).
    tf::Handle<tf::GameObject> itemHandle;
    FloorUIModel model;

  private:
    struct UIComponents {
        tf::GameObject* objUpdataTip = nullptr;
        tf::Image* imgUpdataTip = nullptr;
        tf::GameObject* objResetTip = nullptr;
        std::vector<tf::GameObject*> starList;
        tf::Text* txtLevel = nullptr;
        tf::Image* imgStage = nullptr;
        tf::Text* txtTitle = nullptr;
        tf::Text* txtLevelDase = nullptr;
        tf::Image* imgLevelDaseIcon = nullptr;
        tf::Image* imgProgress = nullptr;
        tf::Text* txtMoney = nullptr;
        tf::Image* imgIcon = nullptr;
        tf::Button* btnUpgrade = nullptr;
        tf::Text* txtUpgrade = nullptr;
        tf::Button* btnStage = nullptr;
        tf::GameObject* objMax = nullptr;
        tf::Text* txtMax = nullptr;
        tf::GameObject* objMaxIcon = nullptr;
        tf::ParticleSystem* pasUpgradeFx = nullptr;
        tf::GameObject* traUi = nullptr;
        tf::Animator* animator = nullptr;
    };
    void FindComponents();
    void PlayOpen();
    void BobHint(bool on);

    static inline int panelCount = 0;
    static inline std::vector<FloorUI*> all;
    UIComponents components;
    tf::GameObject* bg = nullptr;
    bool onScreen = true;
    bool hintBobbing = false;
    glm::vec2 hintRest{0.0f};
    float animatingTime = 0.0f;
};

}  // namespace game
