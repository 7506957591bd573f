#pragma once

#include "game/core/MsgValue.h"
#include "game/core/Singleton.h"
#include "game/economy/SceneAdItem.h"

namespace game {

// When the car-speed and new-wood-line items appear in the scene, and how long their rewarded
// boosts last. The world view places and removes the item objects on this manager's messages.
class SceneAdItemMgr : public Singleton<SceneAdItemMgr> {
  public:
    static constexpr float SpeedCarCDTime = 120.0f;
    static constexpr float FlyWoodBoxTime = 60.0f;
    static constexpr float FlyWoodBoxCDTime = 30.0f;
    static constexpr float WoodNewLineCDTime = 60.0f;
    static constexpr float BoostTime = 120.0f;

    void Init();
    void ClearMsg();
    // Per frame, first in the main tick; nothing until the first part of the tutorial is done.
    void Updata();
    void Updata(float deltaTime);

    bool IsCarSpeed() const { return speedCarContinuousTime >= 0.0f; }
    float GetCurSpeedCarTime() const { return Remaining(speedCarContinuousTime); }
    float GetSpeedCarMaxTime() const { return BoostTime; }
    void StateCarSpeed();
    bool IsWoodNewLine() const { return woodNewLineTimeContinuousTime >= 0.0f; }
    float GetCurNewLineTime() const { return Remaining(woodNewLineTimeContinuousTime); }
    float GetNewLineMaxTime() const { return BoostTime; }
    void StateWoodNewLine();

    float flyWoodBoxTime = 0.0f;
    // Time since the item was last reset; -1 while it is in the scene.
    float speedCarTime = 0.0f;
    // Time since the boost started; -1 while none runs.
    float speedCarContinuousTime = -1.0f;
    float woodNewLineTime = 0.0f;
    float woodNewLineTimeContinuousTime = -1.0f;

  private:
    static float Remaining(float elapsed) { return elapsed >= 0.0f ? BoostTime - elapsed : 0.0f; }
    void OnResetSceneAdTime(MsgArgs args);
    void OnResetAllScnenAd(MsgArgs args);
};

}  // namespace game
