#pragma once

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

#include "engine/scene/Handle.h"
#include "game/data/RefEnums.h"

namespace tf {
class GameObject;
class Transform;
}  // namespace tf

namespace game {

class FloorInfo;
class FloorWoodStack;
class GantryCraneDetector;
class LevelDataProxy;
class WaterWood;

// A crane's pick cycle: every second while idle it asks its detector for logs; then over one
// action period the hook goes above the nearest log and down onto it (pickup), grabs it, lifts
// it over the pile and lowers it (placement), and drops it on the pile, earning once per drop
// whatever the number of logs (lifting). The hook is the target point the IK chain follows.
class GantrycraneCycle {
  public:
    static constexpr float ANIM_HEIGHT = 10.0f;
    static constexpr float SEARCH_INTERVAL = 1.0f;

    FloorInfo* floorInfo = nullptr;
    tf::Handle<tf::GameObject> traMoveTrigger;
    tf::Handle<GantryCraneDetector> woodDetector;
    FloorWoodStack* woodStack = nullptr;
    tf::Handle<tf::GameObject> traShowGoldTipPoint;
    tf::Handle<LevelDataProxy> levelData;
    // The station, for the tutorial's camera; the office, where the camera goes afterwards.
    tf::Handle<tf::GameObject> stationTR;
    tf::Handle<tf::GameObject> officeLookTR;

    // The lane this crane serves (its logs' yard); unset: any log.
    std::optional<FloorChildType> laneWood;
    bool isShowWood = false;
    std::vector<WaterWood*> selectWoods;
    glm::vec3 temMoveStartPoint{0.0f};
    glm::vec3 temMoveEndPoint{0.0f};
    glm::vec3 defGetWoodPoint{0.0f};
    bool isAnimationRunning = false;
    float curActionTime = 0.0f;
    int addWoodCount = 1;
    // Drops made since the cycle was built (for the state dump and tests).
    int dropCount = 0;

    GantrycraneCycle();

    // The frame's tick of an unlocked crane (frame time, not the world speed).
    void Tick(float deltaTime);
    void TryGetWaterWood();
    void PlayAnimatorUpdate();
    void HandleWoodPickupPhase(float progress, float height);
    void HandleWoodPlacementPhase(float progress, float height);
    void HandleLiftingPhase(float progress, float height);
    // The grab: the chosen logs leave the river and hang on the hook.
    void OnAnimtorOneEvent();
    // The drop: the carried logs go on the pile, and the station earns.
    void OnAnimtorTwoEvent();
    void RecycleSelectWoods();
    void UpdateWoodVisibility(bool isShow);
    // Aborts a running cycle and puts the hook at rest over `model`'s carried logs.
    void Restart(LevelDataProxy* model);
    void PutHookAtRest();
    static float CalculateSubProgress(float current, float start, float duration) {
        return (current - start) / duration;
    }
    float ActionPeriod() const;
    // The detector's reach: 16, 20, 24, 28, 32 for appearance levels 1 to 5.
    static float DetectorRadius(int appearanceLevel) {
        return static_cast<float>(((appearanceLevel - 1) * 2 + 8) * 2);
    }

  private:
    glm::vec3 HookPosition() const;
    void SetHook(const glm::vec3& end, float t);
    glm::vec3 PileTop() const;
};

}  // namespace game
