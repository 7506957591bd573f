/*
 * Runs one world's scene: it finds the parts, builds the managers, feeds them a WorldInfo and
 * ticks them. SetData must come first, since it builds the managers and sets isInitialized,
 * without which Update does nothing. ClearData drops the data and hands the scene object to the
 * pool but keeps the managers, so a later SetData can use them again. The wood and scene-animation
 * managers are singletons shared between worlds, and the others belong to the view. Most remaining
 * methods pass a request on to one manager and do nothing while that manager is missing.
 */
#include "game/world/view/WorldView.h"

#include "engine/scene/GameObject.h"
#include "engine/spline/SplineComputer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/ObjectPool.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/SceneAdItemMgr.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"
#include "game/world/WorldLinks.h"
#include "game/world/aditem/ADItemManager.h"
#include "game/world/minigame/MiniGameManager.h"
#include "game/world/path/PathManager.h"
#include "game/world/path/SplinePath.h"
#include "game/world/production/BuildingManager.h"
#include "game/world/production/LineProductsManager.h"
#include "game/world/river/WoodManager.h"
#include "game/world/stackyard/StackWoodView.h"
#include "game/world/stations/FloorViewMgr.h"
#include "game/world/stations/crane/FloorGantrycraneView.h"
#include "game/world/transport/VehicleManager.h"
#include "game/world/unlock/SceneAnimatorManager.h"
#include "game/world/view/WorldViewMgr.h"

namespace game {
namespace {

// Gives null both for a null path and for a path that is not a SplinePath, so callers need no test
// of their own before the cast.
tf::SplineComputer* SplineOf(IPath* path) {
    auto* spline = dynamic_cast<SplinePath*>(path);
    return spline != nullptr ? spline->GetSplineComputer() : nullptr;
}

}  // namespace

WorldView::WorldView(int _worldID) : worldID(_worldID), maxActiveWoods(kMaxActiveWoods) {}

WorldView::~WorldView() {
    // WorldViewMgr gives the slide a callback that holds a pointer to this view, so the tween must
    // not outlive it.
    slide_.Kill();
    roadDrop_.Kill();
}

tf::Transform* WorldView::Trans() const {
    return itemGO ? &itemGO->transform() : nullptr;
}

tf::Transform* WorldView::officeLookTR() const {
    return officeLook ? &officeLook->transform() : nullptr;
}

void WorldView::FindParts() {
    tf::GameObject* go = itemGO.get();
    vehicleParent = go->Find("WoodCarPar");
    recycleVehicleParent = go->Find("BackCarPar");
    officeLook = go->Find("BG/Office/LookAt");
    WaterWoodRootTR = go->Find("WaterWoodPar");
    objRoadNoml = go->Find("BG/Road/Type_Noml");
    objRoadAd = go->Find("BG/Road/Type_Ad");
    // The stack yard is optional; without this part stackWoodView stays null, which is why its
    // uses are guarded.
    if (tf::GameObject* stack = go->Find("StackWood")) {
        stackWoodView = std::make_unique<StackWoodView>(stack);
    }
    // The vehicle parent stands for the whole search: if it is missing, the next SetData looks for
    // the parts again.
    partsFound_ = vehicleParent.get() != nullptr;
}

// Runs while pathManager is still null, so once per view. The order matters: the paths come before
// the vehicles and products, which take their splines from them, and FindParts must already have
// filled the vehicle parents.
void WorldView::InitializeManagers() {
    tf::GameObject* go = itemGO.get();
    const WorldType type = battleInfo != nullptr ? battleInfo->worldType : WorldType::Truck;
    woodManager = &WoodManager::Instance();
    sceneManager = &SceneAnimatorManager::Instance();
    sceneRootGO = go->Find("SceneAnimRoot");
    pathManager = std::make_unique<PathManager>(go->Find("PathRoot"), type);
    buildingManager = std::make_unique<BuildingManager>(go->Find("BuildingRoot"), type);
    vehicleManager =
        std::make_unique<VehicleManager>(vehicleParent.get(), recycleVehicleParent.get());
    vehicleManager->SetRoads(SplineOf(pathManager->GetTransportPath()),
                             SplineOf(pathManager->GetRecyclePath()));
    TransportLinks links;
    // The crane is looked up when a vehicle asks, not here, so stations that appear or go after
    // this setup are handled. An index without a crane gives null.
    links.station = [](int index) -> ILoadStation* {
        FloorGantrycraneView* crane = FloorViewMgr::Instance().GetIdGantrycraneFloor(index);
        return crane != nullptr ? crane->LoadStation() : nullptr;
    };
    links.isCarSpeed = [] { return SceneAdItemMgr::Instance().IsCarSpeed(); };
    links.playSound = [](std::string_view clip) { WorldLinks::Instance().playSound(clip); };
    // Capturing this is sound because the view owns the vehicle manager that holds these links.
    links.boxPoint = [this] { return buildingManager->GetBackBoxPoint(); };
    links.endAnimatorSpeed = [this] {
        return battleInfo != nullptr ? battleInfo->endAnimatorSpeed : 1.0f;
    };
    // The two skin proxies are copied here, so WorldViewMgr must have loaded them before the first
    // SetData.
    links.truckSkin = WorldViewMgr::Instance().truckSKinMeshProxy;
    links.trainSkin = WorldViewMgr::Instance().trainSkinMeshProxy;
    vehicleManager->SetLinks(std::move(links));
    lineProductsManager = std::make_unique<LineProductsManager>();
    std::vector<tf::SplineComputer*> belts;
    for (const auto& [index, belt] : pathManager->Paths(PathManager::PathType::Production)) {
        belts.push_back(SplineOf(belt.get()));
    }
    lineProductsManager->SetPath(go, std::move(belts));
    // Lane keys 1 to 3 go to slots 0 to 2, and other keys are skipped. Points are appended, so
    // running this twice would double each lane's points.
    for (const auto& [lane, path] : pathManager->Paths(PathManager::PathType::Water)) {
        if (lane >= 1 && lane <= 3) {
            for (const tf::SplinePoint& p : path->GetSplinePoints()) {
                lanePoints_[static_cast<std::size_t>(lane - 1)].push_back(p.position);
            }
        }
    }
    aDItemManager = std::make_unique<ADItemManager>(go->Find("AdItemRoot"));
    aDItemManager->PreLoad(type);
    miniGameManager = std::make_unique<MiniGameManager>(go->Find("MiniGame"));
}

// Prepares the view for a scene object, on the first visit and on later ones. Parts and managers
// come first because all that follows uses them, and the scene is switched on near the end, after
// its managers have their data. A null scene object leaves the view as it was.
void WorldView::SetData(tf::GameObject* sceneObject, WorldInfo* info) {
    if (sceneObject == nullptr) {
        return;
    }
    itemGO = sceneObject;
    battleInfo = info;
    if (!partsFound_) {
        FindParts();
    }
    if (pathManager == nullptr) {
        InitializeManagers();
    }
    PointWoodsHere();
    RefreshLumberyardWorkers();
    // This is the resting place; on a world switch WorldViewMgr moves the new scene aside after
    // this call and slides it back to the origin.
    sceneObject->transform().SetPosition(glm::vec3(0.0f));
    if (stackWoodView != nullptr) {
        stackWoodView->SetData(info);
    }
    const WorldType type = info != nullptr ? info->worldType : WorldType::Truck;
    sceneAnimator = sceneManager->CreateAnimator(sceneRootGO.get(), pathManager.get(), type);
    pathManager->SetData();
    buildingManager->SetData();
    vehicleManager->SetData(info);
    // The lambda asks this view for an idle recycle vehicle at the moment one is needed.
    lineProductsManager->SetHost(info, buildingManager.get(),
                                 [this] { return GetIdleRecycleVehicle(); });
    miniGameManager->SetData();
    vehicleManager->UpdateVehicleVisibility(false);
    RefreshAnimationSpeed();
    sceneManager->RefreshWaterSpeed();
    RefreshRoadType();
    // HideAllWaterWoods switches this root off when a world is left, so a view that is used again
    // must switch it back on.
    if (WaterWoodRootTR) {
        WaterWoodRootTR->SetActive(true);
    }
    sceneObject->SetActive(true);
    // Set last, because Update takes it as proof that the vehicle and product managers exist.
    isInitialized = true;
}

// The shared floating-log manager follows this world's lanes and cranes.
void WorldView::PointWoodsHere() {
    // The manager is shared, so each view must replace the paths and lookups left by the one
    // before. The lane lookup hands out a view into lanePoints_, which stays valid while those
    // vectors are not changed.
    woodManager->SetPathManager(pathManager.get());
    woodManager->SetLanePointsLookup([this](FloorChildType type) -> std::span<const glm::vec3> {
        // The enum value itself is the slot, 0 to 2; other values give an empty span instead of
        // reading past the array.
        const int lane = static_cast<int>(type);
        if (lane < 0 || lane > 2) {
            return {};
        }
        return lanePoints_[static_cast<std::size_t>(lane)];
    });
    woodManager->SetCranePointLookup([](FloorChildType type, bool& found) {
        FloorGantrycraneView* crane =
            FloorViewMgr::Instance().GetIdGantrycraneFloor(static_cast<int>(type));
        // The caller must read found: the zero vector returned without a crane or wood point is a
        // filler, not a position.
        found = crane != nullptr && crane->GetWoodPoint() != nullptr;
        return found ? crane->GetWoodPoint()->position() : glm::vec3(0.0f);
    });
}

// Can be called on a view that never got a scene, as each manager is tested first. The managers
// survive with their data cleared.
void WorldView::ClearData() {
    battleInfo = nullptr;
    if (woodManager != nullptr) {
        woodManager->ClearAllWoods();
    }
    if (vehicleManager != nullptr) {
        vehicleManager->ClearData();
    }
    if (stackWoodView != nullptr) {
        stackWoodView->ClearData();
    }
    if (miniGameManager != nullptr) {
        miniGameManager->ClearData();
    }
    if (buildingManager != nullptr) {
        buildingManager->ClearData();
    }
    if (lineProductsManager != nullptr) {
        lineProductsManager->ClearAllProducts();
    }
    if (sceneManager != nullptr) {
        // The animator pointer is handed back to the manager here and set to null below, so the
        // view keeps no pointer to a cleared animator.
        sceneManager->ClearAnimator(sceneAnimator);
    }
    slide_.Kill();
    roadDrop_.Kill();
    if (tf::GameObject* go = itemGO.get()) {
        ObjectPool::Instance().Recycle(go, true);
    }
    sceneAnimator = nullptr;
    isInitialized = false;
}

void WorldView::Update(float speedMultiplier) {
    // After this test the vehicle and product managers are used without null checks, since SetData
    // has built them; only the stack yard may still be missing.
    if (!isInitialized) {
        return;
    }
    if (stackWoodView != nullptr) {
        stackWoodView->Update();
    }
    vehicleManager->UpdateVehicles(speedMultiplier);
    vehicleManager->UpdataMoveSpeed();
    lineProductsManager->UpdateProducts(speedMultiplier);
    LimitWoodCount();
}

void WorldView::LimitWoodCount() {
    if (woodManager == nullptr) {
        return;
    }
    // The yard workers are counted on the first call after RefreshLumberyardWorkers, and later
    // frames reuse the number. A count of 0 is kept too, as only a negative value asks for a new
    // count.
    if (lumberyardWorkers_ < 0) {
        lumberyardWorkers_ = FloorMgr::Instance().GetLumberyardWorkersCount();
    }
    woodManager->CheckWoodLimit(WoodManager::RiverLimit(maxActiveWoods, lumberyardWorkers_));
}

void WorldView::CreateWaterWood(const glm::vec3& position, FloorChildType childType) {
    if (woodManager != nullptr) {
        woodManager->CreateWood(position, childType, WaterWoodRootTR.get());
    }
}

void WorldView::CreactNotPathWood(const glm::vec3& position, int count) {
    if (woodManager != nullptr) {
        woodManager->CreactFlyBoxWoods(position, count, WaterWoodRootTR.get());
    }
}

void WorldView::HideAllWaterWoods() {
    // Hides the parent only; the logs themselves stay until ClearData clears them.
    if (WaterWoodRootTR) {
        WaterWoodRootTR->SetActive(false);
    }
}

RecycleVehicle* WorldView::GetIdleRecycleVehicle() {
    return vehicleManager != nullptr ? vehicleManager->GetIdleRecycleVehicle() : nullptr;
}

// Two factors are in play: the boost speed of the current world and the info's own
// endAnimatorSpeed, taken as 1 when no info is set.
void WorldView::RefreshAnimationSpeed() {
    const float speed = WorldMgr::Instance().GetCurrentBoostSpeed();
    const float end = battleInfo != nullptr ? battleInfo->endAnimatorSpeed : 1.0f;
    if (buildingManager != nullptr) {
        buildingManager->UpdateAnimationSpeed(speed, end);
    }
    if (stackWoodView != nullptr) {
        stackWoodView->RefreshAnimatorSpeed();
    }
    if (lineProductsManager != nullptr) {
        lineProductsManager->RefreshAnimationSpeed();
    }
}

bool WorldView::IsAdRoadShown() const {
    return objRoadAd && objRoadAd->activeSelf();
}

void WorldView::ShowRoad(tf::GameObject* show, tf::GameObject* hide) {
    // A road already showing is left alone, so repeated refreshes do not replay the drop. A newly
    // shown one starts at height 2 and falls to 0 in 0.2 seconds, keeping its x and z.
    if (show != nullptr && !show->activeSelf()) {
        // The new road drops into place.
        tf::Transform& t = show->transform();
        const glm::vec3 p = t.position();
        t.SetPosition({p.x, 2.0f, p.z});
        show->SetActive(true);
        // Both roads share this one tween, so a drop still running is ended before its handle is
        // overwritten. A road stopped in mid-air is set to height 2 again when next shown.
        roadDrop_.Kill();
        roadDrop_ = tf::DOMoveY(t, 0.0f, 0.2f).SetTarget(show);
    }
    if (hide != nullptr) {
        hide->SetActive(false);
    }
}

void WorldView::RefreshRoadType() {
    if (SceneAdItemMgr::Instance().IsCarSpeed()) {
        ShowRoad(objRoadAd.get(), objRoadNoml.get());
    } else {
        ShowRoad(objRoadNoml.get(), objRoadAd.get());
    }
    if (vehicleManager != nullptr) {
        vehicleManager->RefreshAllTruck();
    }
}

void WorldView::CreactSceneAD(SceneAdItem type) {
    if (aDItemManager == nullptr) {
        return;
    }
    switch (type) {
        case SceneAdItem::CarSpeed:
            aDItemManager->CreactCarSpeedUp();
            break;
        case SceneAdItem::NewWoodLine:
            aDItemManager->CreactWoodNewLine();
            break;
        case SceneAdItem::FlyWoodBox:
            aDItemManager->CreactFlyWoodBox();
            break;
    }
}

// The counterpart of CreactSceneAD: each item type must be closed by the call that matches the one
// that made it.
void WorldView::ResetSceneAD(SceneAdItem type) {
    if (aDItemManager == nullptr) {
        return;
    }
    switch (type) {
        case SceneAdItem::CarSpeed:
            aDItemManager->CloseCarSpeed();
            break;
        case SceneAdItem::NewWoodLine:
            aDItemManager->CloseWoodNewLine();
            break;
        case SceneAdItem::FlyWoodBox:
            aDItemManager->CloseFlyWoodBox();
            break;
    }
}

void WorldView::PlayDigWoodEffect(bool isTop) {
    if (buildingManager == nullptr) {
        return;
    }
    if (isTop) {
        buildingManager->PlayTopParticleEffect();
    } else {
        buildingManager->PlayDigParticleEffect();
    }
}

// The flag must be the one given to PlayDigWoodEffect, or the other effect is stopped and the
// started one goes on.
void WorldView::StopDigWoodEffect(bool isTop) {
    if (buildingManager == nullptr) {
        return;
    }
    if (isTop) {
        buildingManager->StopTopDigParticleEffect();
    } else {
        buildingManager->StopDigParticleEffect();
    }
}

void WorldView::PlayCompressorAnimation(float progress, tf::GameObject* obj) {
    if (buildingManager != nullptr) {
        buildingManager->PlayCompressorAnimation(progress, obj);
    }
}

void WorldView::PlayCompressEffect() {
    if (buildingManager != nullptr) {
        buildingManager->PlayCompressEffect();
    }
}

void WorldView::PlayCompressorReturnAnimation() {
    if (buildingManager != nullptr) {
        buildingManager->PlayCompressorReturnAnimation();
    }
}

// Empties the stack yard and the line products as soon as a world is left. The rest waits for
// ClearData at the end of the slide, as the scene is still visible until then.
void WorldView::SwitchWorldAnimatorLessEvent() {
    if (stackWoodView != nullptr) {
        stackWoodView->ClearData();
    }
    if (lineProductsManager != nullptr) {
        lineProductsManager->ClearAllProducts();
    }
}

// The manager is shared, so the answer is not tied to this view's own animator.
bool WorldView::IsAnimatingScene() const {
    return sceneManager != nullptr && sceneManager->IsAnimatingScene();
}

}  // namespace game
