/*
 * Keeps a station root for each loop world visited, makes one of them current and passes station
 * messages on to its views. CreateNewWorldFloor finds or builds the root and binds it to the
 * current world. Handlers then either resolve the record in the message to one view or sweep over
 * all views of the current root. Nearly everything depends on currentFloorRootView, which is null
 * until a root could be built and again while a reset is under way. Init registers the handlers
 * and Clear removes them, so the two message lists must stay in step.
 */
#include "game/world/stations/FloorViewMgr.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/ObjectPool.h"
#include "game/core/Send.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"
#include "game/world/stations/FloorRootView.h"
#include "game/world/stations/FloorView.h"
#include "game/world/stations/crane/FloorGantrycraneView.h"
#include "game/world/view/WorldView.h"
#include "game/world/view/WorldViewMgr.h"

namespace game {

// Defaulted here rather than in the header because the root map holds unique_ptr to FloorRootView,
// which is complete only in this file.
FloorViewMgr::FloorViewMgr() = default;

// The registered callbacks are bound to this object, so they have to be removed before it goes
// away.
FloorViewMgr::~FloorViewMgr() {
    Clear();
}

// The floor is built first, so the handlers normally find a current root. If building fails, they
// are registered all the same, and a later ResetNewFloorPoint message tries again.
void FloorViewMgr::Init() {
    CreateNewWorldFloor();
    InitMsg();
}

// Ticks the current root alone; roots kept for other loop worlds stand still.
void FloorViewMgr::Update(float speed) {
    if (currentFloorRootView != nullptr) {
        currentFloorRootView->Update(speed);
    }
}

// Roots are stored by loop id but bound by world id. If worlds 2 and 7 shared loop id 2, entering
// 7 after 2 would find the root under key 2 and just call SetData(7) on it.
void FloorViewMgr::CreateNewWorldFloor() {
    WorldMgr& worlds = WorldMgr::Instance();
    const int key = worlds.GetLoopWorldId();
    const int worldID = worlds.CurrentWorldID();
    FloorRootView* root = nullptr;
    if (auto it = floorPointDic.find(key); it != floorPointDic.end()) {
        root = it->second.get();
    } else {
        WorldView* view =
            WorldViewMgr::Exists() ? WorldViewMgr::Instance().GetCurBattleView() : nullptr;
        // A new root needs the battle view's object as its parent. Without one the method returns
        // before SetData and the message, and currentFloorRootView keeps its previous value.
        if (view == nullptr || view->ItemGO() == nullptr) {
            tf::LogError(fmt::format("BattView is null!: {}", key));
            return;
        }
        tf::GameObject* points = ObjectPool::Instance().GetGO(
            "Floor", fmt::format("FloorPoint_{}", key), view->ItemGO(), true);
        auto created = std::make_unique<FloorRootView>(points, view->ItemGO(), key);
        // The raw pointer is taken before the move, which leaves created empty. The object itself
        // does not move, so root stays valid while the map entry exists.
        root = created.get();
        floorPointDic[key] = std::move(created);
    }
    // Runs for new and reused roots alike, before the root becomes current, so a reused one does
    // not go on showing the world it was last bound to.
    root->SetData(worldID);
    currentFloorRootView = root;
    // Sent last, so a receiver that queries this manager during the message already gets the newly
    // bound root.
    Send::SendMsg(SendType::RefreshTransportStation);
}

// Returns the root's own map, not a copy, so changes by the caller reach the root. Null has two
// meanings: no current root, which is logged, or no stations of that kind, which is not.
std::map<int, FloorView*>* FloorViewMgr::GetFloorViewsWithType(FloorType type) {
    if (currentFloorRootView == nullptr) {
        tf::LogError("Current FloorView is null!");
        return nullptr;
    }
    auto& dic = currentFloorRootView->floorIDDic;
    const auto it = dic.find(type);
    return it != dic.end() ? &it->second : nullptr;
}

FloorView* FloorViewMgr::GetFloorViewsWithChildType(FloorChildType type) {
    if (currentFloorRootView == nullptr) {
        tf::LogError("Current FloorView is null!");
        return nullptr;
    }
    const auto& dic = currentFloorRootView->floorViewDic;
    const auto it = dic.find(type);
    return it != dic.end() ? it->second : nullptr;
}

// Looks up the kind first and then the id within that kind, so ids need to be unique just within
// one kind. A null record, a missing root or an unknown station gives null without a log entry,
// which lets message handlers ignore it quietly.
FloorView* FloorViewMgr::FindView(const FloorInfo* info) {
    if (info == nullptr || currentFloorRootView == nullptr) {
        return nullptr;
    }
    auto& dic = currentFloorRootView->floorIDDic;
    const auto kind = dic.find(info->floorType);
    if (kind == dic.end()) {
        return nullptr;
    }
    const auto it = kind->second.find(info->id);
    return it != kind->second.end() ? it->second : nullptr;
}

tf::GameObject* FloorViewMgr::GetFloorUIObj(const FloorInfo* info) {
    FloorView* view = FindView(info);
    return view != nullptr ? view->GetFloorUIObj() : nullptr;
}

FloorGantrycraneView* FloorViewMgr::GetIdGantrycraneFloor(int index) {
    if (currentFloorRootView == nullptr) {
        return nullptr;
    }
    auto& dic = currentFloorRootView->floorIDDic;
    const auto kind = dic.find(FloorType::Gantrycrane);
    if (kind == dic.end()) {
        return nullptr;
    }
    // Crane ids are spaced three apart, starting at 2: index 0 looks up id 2, index 1 id 5 and
    // index 2 id 8. The cast gives null if the view under that id is of another class.
    const auto it = kind->second.find(index * 3 + 2);
    return it != kind->second.end() ? dynamic_cast<FloorGantrycraneView*>(it->second) : nullptr;
}

// Uses the numeric value of the child type as the crane index, so a type with value 1 leads to
// station id 5. On failure it logs and returns the origin, which a caller cannot tell apart from a
// real point at zero.
glm::vec3 FloorViewMgr::GetWoodToWaterFloorTrigger(FloorChildType type) {
    const FloorGantrycraneView* crane = GetIdGantrycraneFloor(static_cast<int>(type));
    if (crane == nullptr || crane->GetWoodPoint() == nullptr) {
        tf::LogError(
            fmt::format("获取触发器的位置失败: {} / {}", EnumName(type), static_cast<int>(type)));
        return glm::vec3(0.0f);
    }
    return crane->GetWoodPoint()->position();
}

tf::Transform* FloorViewMgr::GetFloorTransform(FloorType type, int id) {
    // Testing the root here keeps GetFloorViewsWithType from logging its own error as well, so a
    // missing root yields one log entry. A known kind with an unknown id returns null silently.
    auto* views = currentFloorRootView != nullptr ? GetFloorViewsWithType(type) : nullptr;
    if (views == nullptr) {
        tf::LogError(fmt::format("FloorViewDic is null! Type:{}", EnumName(type)));
        return nullptr;
    }
    const auto it = views->find(id);
    return it != views->end() ? it->second->Trans() : nullptr;
}

void FloorViewMgr::SwitchWorldAnimatorOkEvent() {
    if (currentFloorRootView == nullptr) {
        return;
    }
    for (auto& [kind, views] : currentFloorRootView->floorIDDic) {
        for (auto& [id, view] : views) {
            view->RefreshSwitchEvent();
        }
    }
}

// Calls f on every view in the current root's list and does nothing without a root, so handlers
// need no check of their own. f must not add or remove views, since that could invalidate the
// running loop.
template <class F>
void FloorViewMgr::ForEachView(F&& f) {
    if (currentFloorRootView == nullptr) {
        return;
    }
    for (auto& view : currentFloorRootView->floorViewList) {
        f(*view);
    }
}

void FloorViewMgr::InitMsg() {
    // A second Init must not register the handlers again, or one message could run them twice.
    if (msgRegistered_) {
        return;
    }
    msgRegistered_ = true;
    Send::RegisterMsg(SendType::StageFloor,
                      BroadcastCallBack::Bind<&FloorViewMgr::OnStageFloor>(this));
    Send::RegisterMsg(SendType::UnlockFloor,
                      BroadcastCallBack::Bind<&FloorViewMgr::OnUnlockFloor>(this));
    Send::RegisterMsg(SendType::BuildFloor,
                      BroadcastCallBack::Bind<&FloorViewMgr::OnBuildFloor>(this));
    Send::RegisterMsg(SendType::UpgradeFloor,
                      BroadcastCallBack::Bind<&FloorViewMgr::OnUpgradeFloor>(this));
    Send::RegisterMsg(SendType::GoldChange,
                      BroadcastCallBack::Bind<&FloorViewMgr::OnGoldChange>(this));
    Send::RegisterMsg(SendType::RefreshTutorial,
                      BroadcastCallBack::Bind<&FloorViewMgr::OnRefreshTutorial>(this));
    Send::RegisterMsg(SendType::SpeedBoostOpen,
                      BroadcastCallBack::Bind<&FloorViewMgr::OnSpeedBoostOpen>(this));
    Send::RegisterMsg(SendType::RefFloorData,
                      BroadcastCallBack::Bind<&FloorViewMgr::OnRefFloorData>(this));
    Send::RegisterMsg(SendType::ResetNewFloorPoint,
                      BroadcastCallBack::Bind<&FloorViewMgr::OnResetNewFloorPoint>(this));
    Send::RegisterMsg(SendType::RefreshFloorAD,
                      BroadcastCallBack::Bind<&FloorViewMgr::OnRefreshFloorAD>(this));
    Send::RegisterMsg(SendType::RefreshFloorADTime,
                      BroadcastCallBack::Bind<&FloorViewMgr::OnRefreshFloorADTime>(this));
}

// Removes what InitMsg registered and resets the flag, so a repeated call, such as the
// destructor's after an explicit Clear, returns at once and Init can register anew. The roots are
// left in place.
void FloorViewMgr::Clear() {
    if (!msgRegistered_) {
        return;
    }
    msgRegistered_ = false;
    // At shutdown the message singleton may already be gone, and with it the registrations, so
    // there is nothing left to remove.
    if (!Send::Exists()) {
        return;
    }
    Send::UnregisterMsg(SendType::StageFloor,
                        BroadcastCallBack::Bind<&FloorViewMgr::OnStageFloor>(this));
    Send::UnregisterMsg(SendType::UnlockFloor,
                        BroadcastCallBack::Bind<&FloorViewMgr::OnUnlockFloor>(this));
    Send::UnregisterMsg(SendType::BuildFloor,
                        BroadcastCallBack::Bind<&FloorViewMgr::OnBuildFloor>(this));
    Send::UnregisterMsg(SendType::UpgradeFloor,
                        BroadcastCallBack::Bind<&FloorViewMgr::OnUpgradeFloor>(this));
    Send::UnregisterMsg(SendType::GoldChange,
                        BroadcastCallBack::Bind<&FloorViewMgr::OnGoldChange>(this));
    Send::UnregisterMsg(SendType::RefreshTutorial,
                        BroadcastCallBack::Bind<&FloorViewMgr::OnRefreshTutorial>(this));
    Send::UnregisterMsg(SendType::SpeedBoostOpen,
                        BroadcastCallBack::Bind<&FloorViewMgr::OnSpeedBoostOpen>(this));
    Send::UnregisterMsg(SendType::RefFloorData,
                        BroadcastCallBack::Bind<&FloorViewMgr::OnRefFloorData>(this));
    Send::UnregisterMsg(SendType::ResetNewFloorPoint,
                        BroadcastCallBack::Bind<&FloorViewMgr::OnResetNewFloorPoint>(this));
    Send::UnregisterMsg(SendType::RefreshFloorAD,
                        BroadcastCallBack::Bind<&FloorViewMgr::OnRefreshFloorAD>(this));
    Send::UnregisterMsg(SendType::RefreshFloorADTime,
                        BroadcastCallBack::Bind<&FloorViewMgr::OnRefreshFloorADTime>(this));
}

// Expects the station record as the first argument. An empty list, another type or a null record
// all end in null, which the callers treat as nothing to do.
FloorView* FloorViewMgr::ViewOfCurrentWorld(MsgArgs args) {
    FloorInfo* info = nullptr;
    if (args.empty() || !args[0].Get(info)) {
        return nullptr;
    }
    return FindView(info);
}

void FloorViewMgr::OnStageFloor(MsgArgs args) {
    if (FloorView* view = ViewOfCurrentWorld(args)) {
        view->RefreshLevel(true);
        if (view->Info()->floorType == FloorType::Lumberyards) {
            view->PlayUnlcokEffect(true);
        }
    }
}

void FloorViewMgr::OnUnlockFloor(MsgArgs args) {
    FloorView* view = ViewOfCurrentWorld(args);
    if (view == nullptr) {
        return;
    }
    view->RefreshLevel(true);
    view->PlayUnlcokEffect(false);
    if (view->Info()->floorType == FloorType::Fabricationmachine) {
        Send::SendMsg(SendType::RefreshBuildingDisplay);
    }
    // The sweep covers all stations, not just the unlocked one, and comes after that station's own
    // level refresh and effect.
    ForEachView([](FloorView& v) { v.Refresh(); });
}

void FloorViewMgr::OnBuildFloor(MsgArgs args) {
    if (FloorView* view = ViewOfCurrentWorld(args)) {
        view->BuildFloor();
    }
}

void FloorViewMgr::OnUpgradeFloor(MsgArgs args) {
    if (FloorView* view = ViewOfCurrentWorld(args)) {
        view->RefreshLevel(true);
        view->PlayUpgradeEffect();
    }
}

// Ignores the arguments: the message serves as a signal, and the views fetch what they show
// themselves.
void FloorViewMgr::OnGoldChange(MsgArgs) {
    ForEachView([](FloorView& v) {
        v.RefreshGoldText();
        v.RefreshUIAndTip();
    });
}

void FloorViewMgr::OnRefreshTutorial(MsgArgs) {
    ForEachView([](FloorView& v) { v.Refresh(); });
}

// Makes one sweep per kind, so all cranes come before the lumberyards and those before the
// fabrication machines. A view has one kind and is therefore refreshed once; views without a
// record are skipped.
void FloorViewMgr::OnSpeedBoostOpen(MsgArgs) {
    for (FloorType kind :
         {FloorType::Gantrycrane, FloorType::Lumberyards, FloorType::Fabricationmachine}) {
        ForEachView([kind](FloorView& v) {
            if (v.Info() != nullptr && v.Info()->floorType == kind) {
                v.RefreshAnimatorSpeed();
            }
        });
    }
}

void FloorViewMgr::OnRefFloorData(MsgArgs) {
    ForEachView([](FloorView& v) { v.RefreshUIAndTip(); });
}

void FloorViewMgr::OnResetNewFloorPoint(MsgArgs) {
    // The old root drops its data but stays in floorPointDic for reuse. Setting the pointer to
    // null means that a failed rebuild leaves no current root instead of a cleared one.
    if (currentFloorRootView != nullptr) {
        currentFloorRootView->ClearData();
        currentFloorRootView = nullptr;
    }
    CreateNewWorldFloor();
}

void FloorViewMgr::OnRefreshFloorAD(MsgArgs args) {
    FloorInfo* info = nullptr;
    // The lookup below goes by child type, which says nothing about the world, so the record's
    // world is compared first: a record of world 2 is dropped while world 3 is current.
    if (args.empty() || !args[0].Get(info) || info == nullptr || info->battleInfo == nullptr ||
        info->battleInfo->WorldID != WorldMgr::Instance().CurrentWorldID()) {
        return;
    }
    if (FloorView* view = GetFloorViewsWithChildType(info->floorChildType)) {
        view->RefreshAd();
    }
}

// Applies the same world check as OnRefreshFloorAD but updates just the ad's time display.
void FloorViewMgr::OnRefreshFloorADTime(MsgArgs args) {
    FloorInfo* info = nullptr;
    if (args.empty() || !args[0].Get(info) || info == nullptr || info->battleInfo == nullptr ||
        info->battleInfo->WorldID != WorldMgr::Instance().CurrentWorldID()) {
        return;
    }
    if (FloorView* view = GetFloorViewsWithChildType(info->floorChildType)) {
        view->RefreshAdTime();
    }
}

}  // namespace game
