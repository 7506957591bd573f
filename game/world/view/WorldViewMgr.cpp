/*
 * Keeps one WorldView per visited world and turns broadcast messages into calls on the current
 * one. Init loads the shared skins, shows the current world, starts loading the soil and then
 * registers the message handlers; Update and FixedUpdate drive the shown world and the floating
 * logs. OnNewWorld changes worlds by sliding the old scene out and the new one in, and
 * FinishSwitch closes the change. battleViews owns the views, while curBattleView only points into
 * it and may be null, so handlers test it first. Clear must run before the object goes, because
 * the handlers are bound to it.
 */
#include "game/world/view/WorldViewMgr.h"
#include "game/economy/TutorialMgr.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/CoDelegator.h"
#include "game/core/ObjectPool.h"
#include "game/core/Send.h"
#include "game/core/ToolMgr.h"
#include "game/data/RefScene.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/SceneAdItem.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"
#include "game/world/WorldLinks.h"
#include "game/world/production/BuildingManager.h"
#include "game/world/production/LineProductsManager.h"
#include "game/world/river/WoodManager.h"
#include "game/world/stackyard/StackWoodView.h"
#include "game/world/stations/FloorView.h"
#include "game/world/stations/FloorViewMgr.h"
#include "game/world/transport/BaseTransportVehicle.h"
#include "game/world/transport/SkinmeshProxy.h"
#include "game/world/transport/VehicleManager.h"
#include "game/world/unlock/SceneAnimatorManager.h"
#include "game/world/unlock/SoilProxy.h"
#include "game/world/view/WorldView.h"

namespace game {
namespace {

// The object stays inactive, and callers get just its proxy, or null if the pool has no such
// object.
SkinmeshProxy* TakeSkin(std::string_view name) {
    tf::GameObject* go = ObjectPool::Instance().GetGO("SceneItem", name, nullptr, false);
    if (go == nullptr) {
        return nullptr;
    }
    go->SetActive(false);
    return go->GetComponent<SkinmeshProxy>();
}

// Instantiates a soil template hidden under the pool's root and returns its proxy.
SoilProxy* PlaceSoil(const tf::Prefab& prefab) {
    tf::GameObject* go = tf::Instantiate(prefab, ObjectPool::Instance().GetTrans());
    if (go == nullptr) {
        return nullptr;
    }
    go->SetActive(false);
    return go->GetComponent<SoilProxy>();
}

}  // namespace

WorldViewMgr::WorldViewMgr() = default;

WorldViewMgr::~WorldViewMgr() {
    Clear();
}

void WorldViewMgr::Init() {
    // The skins come before InitBattleView, because a view copies both pointers when it builds its
    // vehicle manager.
    trainSkinMeshProxy = TakeSkin("WoodCar_Train_Skin");
    truckSKinMeshProxy = TakeSkin("WoodCar_Truck_Skin");
    InitBattleView();
    CoDelegator::Coroutine(LoadSoilAsync(), "LoadSoilAsync");
    // Registered last, so that no message reaches the handlers before the first view has been set
    // up.
    InitMsg();
}

void WorldViewMgr::InitBattleView() {
    WorldInfo* info = WorldMgr::Instance().GetCurrentInfo();
    if (info == nullptr) {
        tf::LogError("Failed to get current battle info.");
        return;
    }
    // The map access makes an empty slot on the first visit, filled just below; later visits get
    // the same view with its managers still in place.
    auto& view = battleViews[info->WorldID];
    if (view == nullptr) {
        view = std::make_unique<WorldView>(info->WorldID);
    }
    const std::string scene = info->refData != nullptr ? info->refData->SceneName : std::string();
    tf::GameObject* go = ObjectPool::Instance().GetGO("World", scene, nullptr, false);
    if (go == nullptr) {
        return;  // the pool logged the missing scene
    }
    // The world's prefab is by far the largest the game parses (about 3 MB once parsed) and is
    // instantiated once per visit of the world: parsed again on the next visit, not held.
    ObjectPool::Instance().GODic.erase(scene);
    tf::PrefabLibrary::Instance().Forget(fmt::format("Prefab/World/{}", scene));
    view->SetData(go, info);
    // Reached only when the scene was found, so a failure above leaves the earlier view current,
    // though the new world's view is already in the map.
    curBattleView = view.get();
}

void WorldViewMgr::Update(float speed) {
    if (curBattleView != nullptr) {
        curBattleView->Update(speed);
    }
}

void WorldViewMgr::FixedUpdate(float speed) {
    // The logs live in a shared manager, so they are stepped only while the shown view has its
    // data; after ClearData they stand still.
    if (curBattleView != nullptr && curBattleView->IsInitialized()) {
        WoodManager::Instance().FixedUpdateWoods(speed);
    }
}

// Meant for worlds already visited: an unknown id is logged as an error and gives null, and no
// view is created.
WorldView* WorldViewMgr::GetBattleViewFormID(int worldID) const {
    const auto it = battleViews.find(worldID);
    if (it == battleViews.end()) {
        tf::LogError(fmt::format("GetBattleViewFormID Error: {}", worldID));
        return nullptr;
    }
    return it->second.get();
}

// Returns the soil at once if it is already loaded, otherwise loads it on the spot, for example
// Prefab/Soil/Line2_1 for the key Line2_1. A null entry counts as not loaded, so a failed soil is
// tried again on the next call.
SoilProxy* WorldViewMgr::GetSoil(const std::string& key) {
    if (auto it = soildName.find(key); it != soildName.end() && it->second != nullptr) {
        return it->second;
    }
    const auto prefab = ObjectPool::LoadTemplate("Prefab/Soil/" + key);
    if (prefab == nullptr) {
        return nullptr;
    }
    SoilProxy* soil = PlaceSoil(*prefab);
    soildName[key] = soil;
    return soil;
}

tf::Routine WorldViewMgr::LoadSoilAsync() {
    for (int i = 1; i <= 3; ++i) {
        const std::string name = fmt::format("Line{}_1", i);
        const std::string path = "Prefab/Soil/" + name;
        // Waiting a frame before each soil spreads the three loads, Line1_1 to Line3_1, over
        // separate frames instead of one long one. A soil that fails is logged and the loop goes
        // on to the next.
        co_await tf::NextFrame{};
        const auto prefab = ObjectPool::LoadTemplate(path);
        SoilProxy* soil = prefab != nullptr ? PlaceSoil(*prefab) : nullptr;
        if (soil != nullptr) {
            soildName[name] = soil;
            tf::Log("成功加载并实例化预制体: " + name);
        } else {
            tf::LogError("无法加载预制体: " + path);
        }
    }
    tf::Log("所有预制体加载完成");
}

tf::Transform* WorldViewMgr::GetBackBoxPoint() const {
    if (curBattleView == nullptr || curBattleView->Buildings() == nullptr) {
        return nullptr;
    }
    return curBattleView->Buildings()->GetBackBoxPoint();
}

RecycleVehicle* WorldViewMgr::GetIdleBackBack() const {
    if (curBattleView == nullptr) {
        tf::LogError("Current BattleView is null!");
        return nullptr;
    }
    return curBattleView->GetIdleRecycleVehicle();
}

void WorldViewMgr::RefreshWorldButtons() {
    if (refreshWorldButtons) {
        refreshWorldButtons();
    }
}

// The common end of a world reset, a finished slide and a switch with no scene to slide.
void WorldViewMgr::FinishSwitch() {
    if (WorldInfo* info = WorldMgr::Instance().GetCurrentInfo()) {
        // Done before RefreshAnimationSpeed below, which reads endAnimatorSpeed from the view's
        // info.
        info->RefrshEndAnimatorSpeed();
    }
    // Cleared before the buttons are refreshed, so that a button that looks at the flag sees the
    // switch as over.
    isSwitchSceneAtor = false;
    RefreshWorldButtons();
    FloorViewMgr::Instance().SwitchWorldAnimatorOkEvent();
    if (curBattleView != nullptr) {
        if (StackWoodView* stack = curBattleView->GetStackWoodView()) {
            stack->SwitchWorldAnimatorEvent();
        }
        curBattleView->RefreshAnimationSpeed();
    }
    // Sent last, so listeners find the flag, the stations and the animation speeds already up to
    // date.
    Send::SendMsg(SendType::WorldMoveComplete);
}

// Compares the world on screen with the one WorldMgr now names. Equal ids rebuild the world in
// place; different ids start two slides at once, one per scene, and the switch ends when the new
// scene arrives.
void WorldViewMgr::OnNewWorld(MsgArgs) {
    WorldView* shown = curBattleView;
    if (shown == nullptr) {
        return;
    }
    // A slide still running ends first: its old world is put away before a view is reused,
    // so a quick switch back never hands a view a second scene object.
    for (auto& [id, view] : battleViews) {
        view->SlideTween().Kill(true);
    }
    // WorldMgr already holds the new id when this message comes, so the old one has to be read
    // from the shown view.
    const int oldId = shown->WorldID();
    const int newId = WorldMgr::Instance().CurrentWorldID();
    if (oldId == newId) {
        // A world reset: the same world is built again in place.
        shown->ClearData();
        InitBattleView();
        Send::SendMsg(SendType::ResetNewFloorPoint);
        FinishSwitch();
    } else {
        // Set before the button refresh and held until FinishSwitch, so the buttons can tell that
        // a switch is running.
        isSwitchSceneAtor = true;
        RefreshWorldButtons();
        shown->HideAllWaterWoods();
        shown->SwitchWorldAnimatorLessEvent();
        // The old scene is cleared only when its slide completes, as it must stay visible on its
        // way out.
        if (tf::Transform* t = shown->Trans()) {
            shown->SlideTween().Kill();
            // Both scenes move the same way along z. Going from world 1 to 2, the old one runs
            // from 0 to +kSlideDistance while the new one comes from -kSlideDistance to 0; going
            // from 2 to 1 the signs are reversed.
            shown->SlideTween() =
                tf::DOMoveZ(*t, oldId <= newId ? kSlideDistance : -kSlideDistance, kSlideSeconds)
                    .OnComplete([shown] { shown->ClearData(); });
        }
        // Must come before the new scene is put at its starting place, because SetData sets the
        // position to the origin.
        InitBattleView();
        Send::SendMsg(SendType::ResetNewFloorPoint);
        // Looked up by id rather than taken from curBattleView, which still points to the old view
        // if InitBattleView found no scene.
        auto it = battleViews.find(newId);
        WorldView* next = it != battleViews.end() ? it->second.get() : nullptr;
        if (next != nullptr && next->Trans() != nullptr) {
            next->Trans()->SetPosition(
                {0.0f, 0.0f, oldId < newId ? -kSlideDistance : kSlideDistance});
            next->SlideTween().Kill();
            next->SlideTween() =
                tf::DOMoveZ(*next->Trans(), 0.0f, kSlideSeconds).OnComplete([this] {
                    FinishSwitch();
                });
        } else {
            // There is nothing to slide, so the switch is closed at once; otherwise the switching
            // flag would stay set.
            FinishSwitch();
        }
        curBattleView = next;
    }
    // Runs after a reset as well as a switch, since in both cases the vehicles now belong to
    // freshly set up stations.
    if (curBattleView != nullptr && curBattleView->Vehicles() != nullptr) {
        curBattleView->Vehicles()->RefreshAllVehicleStations();
    }
}

void WorldViewMgr::OnFloorLevelChange(MsgArgs) {
    // Marks the yard worker count as stale; the next LimitWoodCount counts again.
    if (curBattleView != nullptr) {
        curBattleView->RefreshLumberyardWorkers();
    }
}

void WorldViewMgr::OnUnlockFloor(MsgArgs args) {
    // Done before the arguments are checked, so the worker count is refreshed whatever kind of
    // floor was unlocked.
    OnFloorLevelChange(args);
    FloorInfo* info = nullptr;
    if (args.empty() || !args[0].Get(info) || info == nullptr ||
        info->floorType != FloorType::Lumberyards) {
        return;
    }
    // The second argument is optional, and without it the unlock is animated.
    bool skipAnimation = false;
    if (args.size() > 1) {
        args[1].Get(skipAnimation);
    }
    // The tutorial decides what an unlocked yard shows. Past the first step the lane opens, with
    // or without animation; exactly at LookAtLumber the camera goes to the yard instead; at other
    // steps nothing is played here.
    if (TutorialMgr::Instance().IsExceedTutorial(TutorialType::IdleUnlcokGantrycrane)) {
        SceneAnimatorManager& anims = SceneAnimatorManager::Instance();
        if (skipAnimation) {
            anims.PlayUnlockNoAnim(info->Childid);
        } else {
            anims.PlayUnlockRoadAnimation(info->Childid);
        }
    } else if (TutorialMgr::Instance().IsEqualsTutorial(TutorialType::LookAtLumber)) {
        auto* views = FloorViewMgr::Instance().GetFloorViewsWithType(FloorType::Lumberyards);
        FloorView* view = nullptr;
        if (views != nullptr) {
            if (auto it = views->find(info->id); it != views->end()) {
                view = it->second;
            }
        }
        // The yard may have no view yet, or a view without a look-at point; the camera is then
        // left alone and the id is logged.
        if (view == nullptr || view->GetLookAtTR() == nullptr) {
            tf::LogError(
                fmt::format("GetFloorViewsWithType is null or info id error: {}", info->id));
            return;
        }
        Send::SendMsg(SendType::StartCameraLookat,
                      {view->GetLookAtTR(), 5.4f, glm::vec3(3.0f, 0.0f, 1.0f)});
    }
}

void WorldViewMgr::OnWoodInputWater(MsgArgs args) {
    glm::vec3 position;
    FloorChildType type{};
    // The size is tested before the arguments are indexed, and a value that does not fit its type
    // drops the message.
    if (curBattleView == nullptr || args.size() < 2 || !args[0].Get(position) ||
        !args[1].Get(type)) {
        return;
    }
    curBattleView->CreateWaterWood(position, type);
}

void WorldViewMgr::OnWoodInputStackWood(MsgArgs args) {
    tf::GameObject* wood = nullptr;
    if (curBattleView == nullptr || args.empty() || !args[0].Get(wood) || wood == nullptr) {
        return;
    }
    // A scene without a stack yard has no view for it, and the wood is then ignored.
    if (StackWoodView* stack = curBattleView->GetStackWoodView()) {
        stack->AddWood(&wood->transform());
    }
}

void WorldViewMgr::OnWoodInputProcessingArea(MsgArgs args) {
    tf::Transform* from = nullptr;
    if (curBattleView == nullptr || args.empty() || !args[0].Get(from) || from == nullptr) {
        return;
    }
    // The speed stays 1 when the sender gives no second argument.
    float speed = 1.0f;
    if (args.size() > 1) {
        args[1].Get(speed);
    }
    curBattleView->Products()->CreateLineProduct(from, speed);
}

void WorldViewMgr::OnSpeedBoostOpen(MsgArgs) {
    if (curBattleView != nullptr) {
        curBattleView->RefreshAnimationSpeed();
    }
}

void WorldViewMgr::OnUpgradeWoodCarCount(MsgArgs) {
    if (curBattleView == nullptr || curBattleView->Vehicles() == nullptr) {
        return;
    }
    // Visibility is brought up to date first, because the effect and the camera that follow are
    // for the car just added.
    curBattleView->Vehicles()->UpdateVehicleVisibility(true);
    curBattleView->Vehicles()->PlayTopVehicleUnlockEffect();
    HandleWoodCarCamera(curBattleView);
}

// Points the camera at the newest car and, in most cases, lets it go again after a short delay.
// Callers must have checked that the view and its vehicle manager exist, as neither is tested
// here.
void WorldViewMgr::HandleWoodCarCamera(WorldView* view) {
    WorldInfo* info = view->BattleInfo();
    if (info == nullptr || info->WoodCarCount() <= 0) {
        return;
    }
    BaseTransportVehicle* vehicle = view->Vehicles()->GetNewTransportVehicles();
    tf::Transform* look = vehicle != nullptr ? vehicle->GetLookTR() : nullptr;
    if (look == nullptr) {
        tf::LogError("Cannot find wood car for camera focus");
        return;
    }
    vehicle->RefreshHand();
    const bool single = info->WoodCarCount() == 1;
    Send::SendMsg(SendType::StartCameraLookat, {look, single ? 15.0f : 20.0f});
    // Only the first car at the LookAtWoodCar step keeps the camera, with no stop sent from here.
    // With 3 cars, or with 1 car at another step, the stop follows after a delay of 1.
    if (!single || !TutorialMgr::Instance().IsEqualsTutorial(TutorialType::LookAtWoodCar)) {
        ToolMgr::Instance().DelayCallBack([] { Send::SendMsg(SendType::StopCameraLookat); }, 1.0f);
    }
}

void WorldViewMgr::OnUpgradeWoodCarLoad(MsgArgs) {
    if (curBattleView != nullptr && curBattleView->Vehicles() != nullptr) {
        curBattleView->Vehicles()->PlayAllVehicleUpgradeEffects();
    }
}

void WorldViewMgr::OnCollectSceneCoin(MsgArgs) {
    if (curBattleView != nullptr && curBattleView->Vehicles() != nullptr) {
        curBattleView->Vehicles()->SendRecycleVehicleBack();
    }
}

void WorldViewMgr::OnRefreshTutorial(MsgArgs) {
    // Goes straight to the shared animator manager, so it works even while no view is current.
    SceneAnimatorManager::Instance().RefreshWaterSpeed();
}

void WorldViewMgr::OnRefreshEndAnimatorSpeed(MsgArgs) {
    if (curBattleView != nullptr) {
        curBattleView->RefreshAnimationSpeed();
    }
}

void WorldViewMgr::OnRefreshBuildingDisplay(MsgArgs) {
    if (curBattleView != nullptr && curBattleView->Buildings() != nullptr) {
        curBattleView->Buildings()->RefreshBuildingDisplay();
    }
}

void WorldViewMgr::OnCheckWoodLimit(MsgArgs) {
    if (curBattleView != nullptr) {
        // An extra check on request; Update makes the same one every frame.
        curBattleView->LimitWoodCount();
    }
}

void WorldViewMgr::OnRefreshMagicAD(MsgArgs) {
    if (curBattleView != nullptr && curBattleView->GetStackWoodView() != nullptr) {
        curBattleView->GetStackWoodView()->RefreshMagician();
    }
}

// The item arrives as its SceneAdItem value.
void WorldViewMgr::OnCreactSceneItemAd(MsgArgs args) {
    SceneAdItem type{};
    if (curBattleView != nullptr && !args.empty() && args[0].Get(type)) {
        curBattleView->CreactSceneAD(type);
    }
}

void WorldViewMgr::OnResetSceneAd(MsgArgs args) {
    SceneAdItem type{};
    if (curBattleView != nullptr && !args.empty() && args[0].Get(type)) {
        curBattleView->ResetSceneAD(type);
    }
}

void WorldViewMgr::OnRefreshCarLine(MsgArgs) {
    if (curBattleView != nullptr) {
        curBattleView->RefreshRoadType();
    }
}

// One table serves both registering and unregistering, so a message added here is also taken off
// again. The callbacks are bound anew on each call, so removal depends on Send matching the method
// and object, not one particular callback instance. The upgrade and stage messages share a handler
// because both only make the worker count stale.
void WorldViewMgr::RegisterAll(bool on) {
    struct Row {
        SendType type;
        BroadcastCallBack callback;
    };
    const Row rows[] = {
        {SendType::UnlockFloor, BroadcastCallBack::Bind<&WorldViewMgr::OnUnlockFloor>(this)},
        {SendType::BuildFloor, BroadcastCallBack::Bind<&WorldViewMgr::OnBuildFloor>(this)},
        {SendType::UpgradeFloor, BroadcastCallBack::Bind<&WorldViewMgr::OnFloorLevelChange>(this)},
        {SendType::StageFloor, BroadcastCallBack::Bind<&WorldViewMgr::OnFloorLevelChange>(this)},
        {SendType::WoodInputWater, BroadcastCallBack::Bind<&WorldViewMgr::OnWoodInputWater>(this)},
        {SendType::WoodInputStackWood,
         BroadcastCallBack::Bind<&WorldViewMgr::OnWoodInputStackWood>(this)},
        {SendType::WoodInputProcessingArea,
         BroadcastCallBack::Bind<&WorldViewMgr::OnWoodInputProcessingArea>(this)},
        {SendType::SpeedBoostOpen, BroadcastCallBack::Bind<&WorldViewMgr::OnSpeedBoostOpen>(this)},
        {SendType::UpgradeWoodCarCount,
         BroadcastCallBack::Bind<&WorldViewMgr::OnUpgradeWoodCarCount>(this)},
        {SendType::UpgradeWoodCarLoad,
         BroadcastCallBack::Bind<&WorldViewMgr::OnUpgradeWoodCarLoad>(this)},
        {SendType::CollectSceneCoin,
         BroadcastCallBack::Bind<&WorldViewMgr::OnCollectSceneCoin>(this)},
        {SendType::NewWorld, BroadcastCallBack::Bind<&WorldViewMgr::OnNewWorld>(this)},
        {SendType::RefreshTutorial,
         BroadcastCallBack::Bind<&WorldViewMgr::OnRefreshTutorial>(this)},
        {SendType::RefreshEndAnimatorSpeed,
         BroadcastCallBack::Bind<&WorldViewMgr::OnRefreshEndAnimatorSpeed>(this)},
        {SendType::RefreshBuildingDisplay,
         BroadcastCallBack::Bind<&WorldViewMgr::OnRefreshBuildingDisplay>(this)},
        {SendType::CheckWoodLimit, BroadcastCallBack::Bind<&WorldViewMgr::OnCheckWoodLimit>(this)},
        {SendType::RefreshMagicAD, BroadcastCallBack::Bind<&WorldViewMgr::OnRefreshMagicAD>(this)},
        {SendType::CreactSceneItemAd,
         BroadcastCallBack::Bind<&WorldViewMgr::OnCreactSceneItemAd>(this)},
        {SendType::ResetSceneAd, BroadcastCallBack::Bind<&WorldViewMgr::OnResetSceneAd>(this)},
        {SendType::RefreshCarLine, BroadcastCallBack::Bind<&WorldViewMgr::OnRefreshCarLine>(this)},
    };
    for (const Row& row : rows) {
        if (on) {
            Send::RegisterMsg(row.type, row.callback);
        } else {
            Send::UnregisterMsg(row.type, row.callback);
        }
    }
}

void WorldViewMgr::InitMsg() {
    // The flag keeps a second Init from registering the handlers twice, which would run each of
    // them twice per message.
    if (!msgRegistered_) {
        msgRegistered_ = true;
        RegisterAll(true);
    }
}

void WorldViewMgr::Clear() {
    if (msgRegistered_) {
        // Reset first, so an explicit Clear followed by the destructor unregisters once.
        msgRegistered_ = false;
        // At shutdown the message hub may be gone before this object; there is then nothing left
        // to unregister from.
        if (Send::Exists()) {
            RegisterAll(false);
        }
    }
}

}  // namespace game
