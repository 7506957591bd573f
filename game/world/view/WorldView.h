#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/data/RefEnums.h"
#include "game/economy/SceneAdItem.h"

namespace tf {
class GameObject;
class Transform;
}  // namespace tf

namespace game {

class ADItemManager;
class BuildingManager;
class LineProductsManager;
class MiniGameManager;
class PathManager;
class RecycleVehicle;
class SceneAnimator;
class SceneAnimatorManager;
class StackWoodView;
class VehicleManager;
class WoodManager;
class WorldInfo;

// One world on screen: finds the scene's parts by name, builds the world's managers the first
// time it is shown, and ticks them every frame.
class WorldView {
  public:
    static constexpr int kMaxActiveWoods = 50;

    explicit WorldView(int _worldID);
    ~WorldView();
    WorldView(const WorldView&) = delete;
    WorldView& operator=(const WorldView&) = delete;

    void SetData(tf::GameObject* sceneObject, WorldInfo* info);
    void ClearData();
    void Update(float speedMultiplier);
    void LimitWoodCount();
    // The yards' workers set the river's limit; they change only when a yard is unlocked,
    // upgraded or staged, so the count is taken again only then.
    void RefreshLumberyardWorkers() { lumberyardWorkers_ = -1; }
    void CreateWaterWood(const glm::vec3& position, FloorChildType childType);
    void CreactNotPathWood(const glm::vec3& position, int count);
    void HideAllWaterWoods();
    RecycleVehicle* GetIdleRecycleVehicle();
    void RefreshAnimationSpeed();
    void RefreshRoadType();
    void CreactSceneAD(SceneAdItem type);
    void ResetSceneAD(SceneAdItem type);
    void PlayDigWoodEffect(bool isTop);
    void StopDigWoodEffect(bool isTop);
    void PlayCompressorAnimation(float progress, tf::GameObject* obj);
    void PlayCompressEffect();
    void PlayCompressorReturnAnimation();
    void SwitchWorldAnimatorLessEvent();
    bool IsAnimatingScene() const;

    tf::GameObject* ItemGO() const { return itemGO.get(); }
    tf::Transform* Trans() const;
    tf::GameObject* WaterWoodTR() const { return WaterWoodRootTR.get(); }
    tf::Transform* officeLookTR() const;
    StackWoodView* GetStackWoodView() const { return stackWoodView.get(); }
    PathManager* Paths() const { return pathManager.get(); }
    VehicleManager* Vehicles() const { return vehicleManager.get(); }
    BuildingManager* Buildings() const { return buildingManager.get(); }
    LineProductsManager* Products() const { return lineProductsManager.get(); }
    ADItemManager* AdItems() const { return aDItemManager.get(); }
    MiniGameManager* MiniGame() const { return miniGameManager.get(); }
    WorldInfo* BattleInfo() const { return battleInfo; }
    int WorldID() const { return worldID; }
    bool IsInitialized() const { return isInitialized; }
    int MaxActiveWoods() const { return maxActiveWoods; }
    // Which road look shows: the ad road while the car-speed item runs.
    bool IsAdRoadShown() const;
    // The slide of a world switch (kept so a new switch can end it first).
    tf::Tween& SlideTween() { return slide_; }

  private:
    void FindParts();
    void InitializeManagers();
    void ShowRoad(tf::GameObject* show, tf::GameObject* hide);

    tf::Handle<tf::GameObject> itemGO;
    tf::Handle<tf::GameObject> vehicleParent;
    tf::Handle<tf::GameObject> recycleVehicleParent;
    tf::Handle<tf::GameObject> WaterWoodRootTR;
    tf::Handle<tf::GameObject> objRoadNoml;
    tf::Handle<tf::GameObject> objRoadAd;
    tf::Handle<tf::GameObject> sceneRootGO;
    tf::Handle<tf::GameObject> officeLook;
    WoodManager* woodManager = nullptr;
    SceneAnimatorManager* sceneManager = nullptr;
    std::unique_ptr<PathManager> pathManager;
    std::unique_ptr<VehicleManager> vehicleManager;
    std::unique_ptr<BuildingManager> buildingManager;
    std::unique_ptr<LineProductsManager> lineProductsManager;
    std::unique_ptr<ADItemManager> aDItemManager;
    std::unique_ptr<MiniGameManager> miniGameManager;
    std::unique_ptr<StackWoodView> stackWoodView;
    SceneAnimator* sceneAnimator = nullptr;
    WorldInfo* battleInfo = nullptr;
    int worldID = 0;
    bool isInitialized = false;
    bool partsFound_ = false;
    int maxActiveWoods = kMaxActiveWoods;
    int lumberyardWorkers_ = -1;  // -1: to be counted
    tf::Tween slide_;
    tf::Tween roadDrop_;
    // The lanes' control points, which the floating logs follow (lane 1..3 at 0..2).
    std::array<std::vector<glm::vec3>, 3> lanePoints_;
    void PointWoodsHere();
};

}  // namespace game
