#pragma once

#include <functional>
#include <string>

namespace game {

class FloorInfo;

// What the main HUD shows, worked out from the managers; MainWindow writes it to its controls
// and the state dump reads it. Texts are language keys or formatted numbers.
struct MainHudShown {
    bool collectButton = false;
    bool collectHand = false;
    std::string collectText;
    bool resetBadge = false;
    std::string resetLevelText;
    bool taskBadge = false;
    std::string taskCountText;
    bool achievementBadge = false;
    std::string achievementCountText;
    // The feature buttons appear together once the workshop part of the tutorial is reached.
    bool shopButton = false;
    bool taskButton = false;
    bool spinButton = false;
    bool upgradeButton = false;
    bool achievementButton = false;
    bool ceoButton = false;
    bool speedGroup = false;
    bool lastWorld = false;
    bool nextWorld = false;
    bool newLine = false;
    std::string newLineText;
};

// The main HUD's refresh rules. What only the world view knows comes through two links that
// the start-up code fills in; without them the world counts as idle and every station as on
// screen (so the next-station button stays hidden).
class MainWindowModel {
  public:
    std::function<bool()> isSwitchSceneAtor;
    std::function<bool(const FloorInfo&)> isFloorOnScreen;

    void Refresh();
    void RefreshAchievement();
    void RefreshNewFloor();
    void RefreshCollect();
    void RefreshBtnSpeed();
    void RefreshResetWorld();
    void RefreshSwitchSceneButton();
    void RefreshTaskCount();
    void RefreshTutorialButtons();

    // Collects the current world's waiting money; false when there was none.
    static bool Collect();

    const MainHudShown& Shown() const { return shown; }

  private:
    MainHudShown shown;
};

}  // namespace game
