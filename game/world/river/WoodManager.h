#pragma once

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "game/core/Singleton.h"
#include "game/data/RefEnums.h"

namespace tf {
class GameObject;
}

namespace game {

class PathManager;
class WaterWood;

// Owns every floating log of the game: hands them out from the pool, pushes them on the fixed
// step, frees them, and shrinks away the oldest when the river holds too many.
class WoodManager : public Singleton<WoodManager> {
  public:
    static constexpr float FLY_BOX_IMMUNE_TIME = 15.0f;
    // A log this far below the water has fallen out of the river.
    static constexpr float LOST_BELOW = -50.0f;
    // Where the crane of a lane picks logs up; `found` is false when there is no crane.
    using CranePointLookup = std::function<glm::vec3(FloorChildType, bool& found)>;
    // The control points of a lane (empty when the world has no such lane).
    using LanePointsLookup = std::function<std::span<const glm::vec3>(FloorChildType)>;

    WoodManager();
    ~WoodManager();

    void Init();
    WaterWood* CreateWood(const glm::vec3& position, FloorChildType childType,
                          tf::GameObject* WaterWoodTR);
    // A log straight into the water on a random lane (the fly-wood-box item).
    WaterWood* CreactNotPathWood(const glm::vec3& position, tf::GameObject* WaterWoodTR);
    WaterWood* GetInactiveWood();
    void FixedUpdateWoods(float speedMultiplier);
    int GetWoodInWaterCount() const;
    WaterWood* GetWoodInRange(const glm::vec3& position, float radius) const;
    // Shrinks the oldest log that may be removed (whatever its state); at most one per call.
    void RemoveOlderWoodInWater();
    // Logs dropped by the fly-wood-box item: straight into the water, left alone by the cranes
    // and the river limit for their first FLY_BOX_IMMUNE_TIME seconds.
    void CreactFlyBoxWoods(const glm::vec3& position, int count, tf::GameObject* WaterWoodTR);
    // How many logs the river holds before the oldest is removed.
    static int RiverLimit(int maxActiveWoods, int lumberyardWorkers) {
        const int byWorkers = 5 * lumberyardWorkers + 5;
        return maxActiveWoods > byWorkers ? maxActiveWoods : byWorkers;
    }
    // Removes one log when more than `limit` are in the water.
    void CheckWoodLimit(int limit);
    void RecycleWood(WaterWood* wood);
    void ClearAllWoods();
    void UpdateWoodSpeed(float speed) { idleWaterMoveSpeed = speed; }
    float GetIdleWaterMoveSpeed() const { return idleWaterMoveSpeed; }

    void SetPathManager(PathManager* paths) { pathManager = paths; }
    PathManager* GetPathManager() const { return pathManager; }
    void SetLanePointsLookup(LanePointsLookup lookup) { lanePoints_ = std::move(lookup); }
    void SetCranePointLookup(CranePointLookup lookup) { cranePoint_ = std::move(lookup); }
    glm::vec3 GetCranePickupPoint(FloorChildType childType, bool& found) const;
    // The control points of a lane of the current world (empty when there is none).
    std::span<const glm::vec3> GetLanePoints(FloorChildType childType) const;

    const std::vector<WaterWood*>& ActiveWoods() const { return activeWoods; }
    const std::vector<WaterWood*>& InactiveWoods() const { return inactiveWoods; }

  private:
    WaterWood* TakeWood();
    std::span<const glm::vec3> LanePoints(FloorChildType childType) const;

    std::vector<std::unique_ptr<WaterWood>> allWoods_;
    std::vector<WaterWood*> activeWoods;  // oldest first
    std::vector<WaterWood*> inactiveWoods;
    PathManager* pathManager = nullptr;
    float idleWaterMoveSpeed = 3.0f;
    LanePointsLookup lanePoints_;
    CranePointLookup cranePoint_;
};

}  // namespace game
