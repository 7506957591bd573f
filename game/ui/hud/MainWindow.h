#pragma once

#include <functional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/core/MsgValue.h"
#include "game/ui/framework/BaseWindowWrapper.h"
#include "game/ui/hud/CEOPanelProxy.h"
#include "game/ui/hud/FlyRewardProxy.h"
#include "game/ui/hud/MainWindowModel.h"
#include "game/ui/hud/TimePanelProxy.h"
#include "game/ui/hud/TipPanelProxy.h"

namespace tf {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace tf

namespace game {

class FloorInfo;

// The bottom and side HUD: the collect button with the money waiting, the feature buttons,
// world navigation, the tutorial speed button and the four side panels. Open for the whole run;
// it refreshes itself from bus messages and its own per-frame step.
class MainWindow : public BaseWindowWrapper<MainWindow> {
  public:
    static constexpr std::string_view kWindowName = "MainWindow";

    // Part of the screen for the whole run: the back key never closes it.
    bool CanCloseByBack() override { return false; }
    void InitCtrl() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

    void Refresh();
    // The world arrows, when the world view starts or ends a switch.
    void RefreshSwitchSceneButton();
    void OnClickCollect();

    const MainWindowModel& Model() const { return model; }
    nlohmann::json DumpState() const;

    tf::Button* btnCollect = nullptr;
    tf::Image* imgBar = nullptr;
    tf::Image* imgBarEdge = nullptr;
    tf::GameObject* objResetWorld = nullptr;
    tf::Text* txtResetWorldCount = nullptr;
    tf::Text* txtCollect = nullptr;
    tf::ParticleSystem* parCollect = nullptr;
    tf::GameObject* objClick = nullptr;
    tf::Button* btnTask = nullptr;
    tf::Text* txtTask = nullptr;
    tf::Button* btnShop = nullptr;
    tf::Button* btnSpin = nullptr;
    tf::Button* btnNewLine = nullptr;
    tf::Text* txtNewLine = nullptr;
    tf::GameObject* objClickSpeed = nullptr;
    tf::Button* btnClickSpeed = nullptr;
    tf::Button* btnNext = nullptr;
    tf::Button* btnLast = nullptr;
    tf::Button* btnUpgrade = nullptr;
    tf::Text* txtUpgrade = nullptr;
    tf::Button* btnAchievement = nullptr;
    tf::Text* txtAchievement = nullptr;
    CEOPanelProxy ceoPanelProxy;
    FlyRewardProxy flyRewardProxy;
    TimePanelProxy timePanelProxy;
    TipPanelProxy tipPanelProxy;
    bool isClick = false;

  private:
    void Apply();
    void OnBattleGoldChange(MsgArgs);
    void OnRefresh(MsgArgs);
    void OnTaskCount(MsgArgs);
    void OnNewFloor(MsgArgs);
    void OnNewWorld(MsgArgs);
    void OnUnlockFloor(MsgArgs);
    void OnAchievement(MsgArgs);
    void OnSpeedPress();
    void OnSpeedRelease();

    static constexpr float kNewFloorRefresh = 0.5f;
    MainWindowModel model;
    float newFloorTime = 0.0f;
};

}  // namespace game
