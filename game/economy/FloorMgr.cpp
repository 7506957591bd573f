/*
 * Owns the stations of every world and keeps two indexes over them: by world and spot, which holds
 * ownership, and by world and kind, which borrows the pointers. Loading the stations comes first,
 * since the message handlers, the profit total and the tick all work on those indexes. After that,
 * game messages trigger either a new profit total over all worlds or a refresh of the current
 * world's stations. The per-frame tick walks a separate ordered list that holds just the stations
 * with a running timer. The remaining queries look up single stations, mostly of the current
 * world.
 */
#include "game/economy/FloorMgr.h"

#include <algorithm>

#include <fmt/format.h>

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/Send.h"
#include "game/data/RefFloor.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"

namespace game {

namespace {
// Stations are numbered 1..10 inside a world in this order of spots.
constexpr std::array<FloorChildType, 10> kSpotById{
    FloorChildType::Axe,       FloorChildType::Navyblue, FloorChildType::Furniture,
    FloorChildType::Chainsaws, FloorChildType::Yellow,   FloorChildType::Instrument,
    FloorChildType::Gear,      FloorChildType::Orange,   FloorChildType::Ornament,
    FloorChildType::Equipment,
};
}  // namespace

// The constructor and destructor are defined here because the maps hold unique_ptr<FloorInfo>, and
// the header has only a forward declaration of that type.
FloorMgr::FloorMgr() = default;
FloorMgr::~FloorMgr() = default;

FloorChildType FloorMgr::GetFloorChildTypeById(int floorId) {
    // Ids start at 1 and the table at 0, so id 4 reads entry 3, Chainsaws. An id outside 1..10 is
    // logged and answered with Axe, the same result as id 1.
    if (floorId < 1 || floorId > 10) {
        tf::LogError(fmt::format("未知的FloorID: {}", floorId));
        return FloorChildType::Axe;
    }
    return kSpotById[static_cast<std::size_t>(floorId - 1)];
}

int FloorMgr::GetFloorIdByChildType(FloorChildType childType) {
    for (std::size_t i = 0; i < kSpotById.size(); ++i) {
        if (kSpotById[i] == childType) {
            return static_cast<int>(i) + 1;
        }
    }
    // An unlisted spot is logged and answered with 1, so the caller can't tell it from Axe by the
    // result alone.
    tf::LogError(fmt::format("未知的FloorChildType: {}", static_cast<int>(childType)));
    return 1;
}

void FloorMgr::Init() {
    // The stations must exist before the total is summed and before the handlers can run.
    // FloorInitComplete goes out last, so its listeners find the stations loaded and
    // allBattleProfit filled in.
    InitFloorInfo();
    InitMsg();
    RefreshAllBattleProfit();
    if (WorldInfo* current = WorldMgr::Instance().GetCurrentInfo()) {
        current->RefrshEndAnimatorSpeed();
    }
    Send::SendMsg(SendType::FloorInitComplete);
}

void FloorMgr::InitFloorInfo() {
    for (const auto& [key, row] : RefFloor::cacheMap) {
        WorldInfo* world = WorldMgr::Instance().GetInfo(row->Factory);
        if (world == nullptr) {
            // A row without a world is skipped, because FloorInfo is built with a pointer to its
            // world. The rest of the table still loads.
            tf::LogError(fmt::format("Station {} belongs to world {}, which has no row", row->Index,
                                     row->Factory));
            continue;
        }
        auto& spots = floorInfos[row->Factory];
        // The first row at a spot wins. The check comes before the station is built, so a
        // duplicate never enters the list by kind, where it would be counted twice in sums.
        if (spots.contains(row->FloorChildType)) {
            tf::LogError(fmt::format("World {} has two stations at spot {}", row->Factory,
                                     EnumName(row->FloorChildType)));
            continue;
        }
        auto floor = std::make_unique<FloorInfo>(*row, world);
        // The raw pointer is stored before the unique_ptr is moved into the spot map. Moving the
        // unique_ptr leaves the station at the same address, so the borrowed pointer stays valid.
        floorTypeInfos[row->Factory][row->FloorType].push_back(floor.get());
        spots.emplace(row->FloorChildType, std::move(floor));
    }
    // The order the per-frame tick visits stations in; those loaded mid-construction start
    // ticking at once.
    int order = 0;
    // Numbers are given out only after all rows are in, following the map order of world and kind
    // and then load order. Until its number is set, a station has tickOrder -1 and WakeTimers
    // ignores it, so a wake-up sent during its construction has no effect and is made up for here.
    for (auto& [world, types] : floorTypeInfos) {
        for (auto& [type, list] : types) {
            for (FloorInfo* floor : list) {
                floor->tickOrder = order++;
                WakeTimers(floor);
            }
        }
    }
}

void FloorMgr::InitMsg() {
    // These messages change what stations earn, so they lead to a new total over all worlds. The
    // second group leads to a refresh of the current world's stations instead.
    for (SendType type : {SendType::BuildFloor, SendType::StageFloor, SendType::UnlockFloor,
                          SendType::UpgradeFloor}) {
        Send::RegisterMsg(type, BroadcastCallBack::Bind<&FloorMgr::OnProfitChanged>(this));
    }
    for (SendType type : {SendType::CEOUpgrade, SendType::NewWorld, SendType::ResearchRefresh,
                          SendType::AchievementCanComplete, SendType::RefreshAllFloorGain,
                          SendType::AchievementProfitChange}) {
        Send::RegisterMsg(type, BroadcastCallBack::Bind<&FloorMgr::OnRefreshData>(this));
    }
}

void FloorMgr::Clear() {
    // Both lists here must match the ones in InitMsg, with the same method bound to each type. A
    // type added in one place only would stay registered or be unregistered without need.
    for (SendType type : {SendType::BuildFloor, SendType::StageFloor, SendType::UnlockFloor,
                          SendType::UpgradeFloor}) {
        Send::UnregisterMsg(type, BroadcastCallBack::Bind<&FloorMgr::OnProfitChanged>(this));
    }
    for (SendType type : {SendType::CEOUpgrade, SendType::NewWorld, SendType::ResearchRefresh,
                          SendType::AchievementCanComplete, SendType::RefreshAllFloorGain,
                          SendType::AchievementProfitChange}) {
        Send::UnregisterMsg(type, BroadcastCallBack::Bind<&FloorMgr::OnRefreshData>(this));
    }
    floorTypeInfos.clear();
    floorInfos.clear();
}

void FloorMgr::OnProfitChanged(MsgArgs) {
    RefreshAllBattleProfit();
}

void FloorMgr::OnRefreshData(MsgArgs) {
    RefreshData();
}

int FloorMgr::CurrentWorld() const {
    return WorldMgr::Instance().CurrentWorldID();
}

void FloorMgr::FloorBuildUpdate() {
    FloorBuildUpdate(tf::Time::unscaledDeltaTime());
}

void FloorMgr::FloorBuildUpdate(float deltaTime) {
    // The walk uses a copy because a station's update may call WakeTimers, which inserts into
    // ticking_ and would invalidate its iterators. A station woken during the walk gets its first
    // visit on the next frame. The scratch vector is a member so that its capacity is reused.
    tickScratch_.assign(ticking_.begin(), ticking_.end());
    for (FloorInfo* floor : tickScratch_) {
        if (floor->floorType == FloorType::Gantrycrane) {
            floor->AdTimeUpdate(deltaTime);
        }
        floor->BuildUpdate();
    }
    // Stations whose timers have run out leave the list, and the ticking flag is rewritten in the
    // same step so that it agrees with membership. A stale true would make WakeTimers refuse the
    // station later.
    std::erase_if(ticking_, [](FloorInfo* floor) {
        floor->ticking = floor->HasRunningTimer();
        return !floor->ticking;
    });
}

void FloorMgr::WakeTimers(FloorInfo* floor) {
    // Repeated calls are harmless: a station without a number, already listed or without a running
    // timer is left alone.
    if (floor->tickOrder < 0 || floor->ticking || !floor->HasRunningTimer()) {
        return;
    }
    floor->ticking = true;
    // The insertion keeps the list sorted by tickOrder. With orders 2 and 7 listed, waking 5 puts
    // it between them, so events keep the order of a full walk.
    const auto at = std::lower_bound(
        ticking_.begin(), ticking_.end(), floor,
        [](const FloorInfo* a, const FloorInfo* b) { return a->tickOrder < b->tickOrder; });
    ticking_.insert(at, floor);
}

FloorInfo* FloorMgr::GetFloorInfo(int worldId, FloorChildType childType) const {
    auto world = floorInfos.find(worldId);
    if (world == floorInfos.end()) {
        return nullptr;
    }
    auto it = world->second.find(childType);
    return it == world->second.end() ? nullptr : it->second.get();
}

int FloorMgr::GetCurrentUnlockFloor() const {
    const int world = CurrentWorld();
    // Returns the id before the first locked station: with 1 to 3 open and 4 locked the result is
    // 3. Spots without a station are passed over, and when nothing is locked the result is the
    // world's station count.
    for (int id = 1; id <= 10; ++id) {
        const FloorInfo* floor = GetFloorInfo(world, kSpotById[static_cast<std::size_t>(id - 1)]);
        if (floor != nullptr && floor->FloorLevel() <= 0) {
            return id - 1;
        }
    }
    return static_cast<int>(WorldFloorCount(world));
}

FloorInfo* FloorMgr::GetCurrentUnlockFloorInfo() const {
    const int world = CurrentWorld();
    for (int id = 1; id <= 10; ++id) {
        FloorInfo* floor = GetFloorInfo(world, kSpotById[static_cast<std::size_t>(id - 1)]);
        if (floor != nullptr && floor->FloorLevel() <= 0) {
            return floor;
        }
    }
    // Null means that no station of the current world is locked, which includes a world without
    // stations.
    return nullptr;
}

FloorInfo* FloorMgr::GetFirstFloorInfo(int worldId) const {
    // Comparing the id with the number of worlds assumes that worlds are numbered from 1 without
    // gaps.
    if (worldId <= 0 || floorInfos.size() < static_cast<std::size_t>(worldId)) {
        return nullptr;
    }
    return GetFloorInfo(worldId, FloorChildType::Axe);
}

// A world or kind without stations quietly gives an empty list here, while the overload that takes
// a world id also logs an error.
std::vector<FloorInfo*> FloorMgr::GetFloorInfosByType(FloorType type) const {
    auto world = floorTypeInfos.find(CurrentWorld());
    if (world == floorTypeInfos.end()) {
        return {};
    }
    auto it = world->second.find(type);
    return it == world->second.end() ? std::vector<FloorInfo*>{} : it->second;
}

std::vector<FloorInfo*> FloorMgr::GetFloorInfosByType(int worldId, FloorType type) const {
    auto world = floorTypeInfos.find(worldId);
    if (world != floorTypeInfos.end()) {
        if (auto it = world->second.find(type); it != world->second.end()) {
            return it->second;
        }
    }
    tf::LogError(fmt::format("获取层失败： {} / {}", worldId, EnumName(type)));
    return {};
}

std::vector<FloorInfo*> FloorMgr::GetWorldFloors(int worldId) const {
    std::vector<FloorInfo*> floors;
    // Walking the table gives station order 1..10. Iterating the map would give the order of the
    // enum values instead.
    for (FloorChildType spot : kSpotById) {
        if (FloorInfo* floor = GetFloorInfo(worldId, spot)) {
            floors.push_back(floor);
        }
    }
    return floors;
}

std::size_t FloorMgr::WorldFloorCount(int worldId) const {
    auto world = floorInfos.find(worldId);
    return world == floorInfos.end() ? 0 : world->second.size();
}

double FloorMgr::GetTotalProfitByType(FloorType type) const {
    double total = 0.0;
    for (const FloorInfo* floor : GetFloorInfosByType(type)) {
        total += floor->GetGetMoneySpeed();
    }
    return total;
}

int FloorMgr::GetUnlockedLumberyardsCount() const {
    int count = 0;
    for (const FloorInfo* floor : GetFloorInfosByType(FloorType::Lumberyards)) {
        count += floor->IsUnlockFloor() ? 1 : 0;
    }
    return count;
}

int FloorMgr::GetLumberyardWorkersCount() const {
    int count = 0;
    for (const FloorInfo* floor : GetFloorInfosByType(FloorType::Lumberyards)) {
        if (floor->IsUnlockFloor()) {
            // Each open lumberyard counts with its appearance level, so two yards at levels 2 and
            // 3 add up to 5.
            count += floor->GetCurrentAppearanceLevel();
        }
    }
    return count;
}

bool FloorMgr::IsUnlocked(FloorChildType type) const {
    const FloorInfo* floor = GetFloorInfo(CurrentWorld(), type);
    return floor != nullptr && floor->FloorLevel() > 0;
}

int FloorMgr::GetOkMoveLineIndex() {
    int n = 1;
    // The furthest spot is tested first, so n follows the last of these four that is open, even if
    // an earlier one is still locked.
    if (IsUnlocked(FloorChildType::Equipment)) {
        n = 5;
    } else if (IsUnlocked(FloorChildType::Ornament)) {
        n = 4;
    } else if (IsUnlocked(FloorChildType::Instrument)) {
        n = 3;
    } else if (IsUnlocked(FloorChildType::Furniture)) {
        n = 2;
    }
    ++getLineIndex;
    if (getLineIndex >= n) {
        getLineIndex = IsUnlocked(FloorChildType::Furniture) ? 1 : 0;
    }
    return getLineIndex;
}

bool FloorMgr::CurSceneFloorAllUnlock() const {
    auto world = floorInfos.find(CurrentWorld());
    if (world == floorInfos.end()) {
        // An unknown world counts as not fully unlocked, so a missing world can't pass for a
        // finished one.
        return false;
    }
    for (const auto& [spot, floor] : world->second) {
        if (floor->FloorLevel() <= 0) {
            return false;
        }
    }
    return true;
}

bool FloorMgr::IsCurSceneGoNextScene() const {
    return IsUnlocked(FloorChildType::Navyblue);
}

void FloorMgr::RefreshData() {
    auto world = floorInfos.find(CurrentWorld());
    if (world == floorInfos.end()) {
        return;
    }
    // Only the current world is refreshed; this call leaves the numbers cached by stations of
    // other worlds as they are.
    for (auto& [spot, floor] : world->second) {
        floor->RefreshData();
    }
}

void FloorMgr::RefreshAllBattleProfit() {
    // The sum covers every world but skips locked stations. It is built in a local and stored
    // once. MissionMgr scales the targets of generated missions by this value.
    double total = 0.0;
    for (const auto& [worldId, spots] : floorInfos) {
        for (const auto& [spot, floor] : spots) {
            if (floor->FloorLevel() > 0) {
                total += floor->GetGetMoneySpeed();
            }
        }
    }
    allBattleProfit = total;
}

void FloorMgr::UnlockAllFloor() {
    for (FloorInfo* floor : GetWorldFloors(CurrentWorld())) {
        // The two arguments are isFree and isCheat, both set here. Stations are opened in station
        // order.
        floor->UnlockFloor(true, true);
    }
}

void FloorMgr::CheatMax() {
    for (FloorInfo* floor : GetWorldFloors(CurrentWorld())) {
        floor->CheatMax();
    }
}

void FloorMgr::Reset() {
    for (auto& [worldId, spots] : floorInfos) {
        for (auto& [spot, floor] : spots) {
            floor->ClearAllData();
        }
    }
    // The total is cached, so it has to be summed again once every station has been cleared.
    RefreshAllBattleProfit();
}

void FloorMgr::NotifyNewFloor(FloorInfo* floor) const {
    // Calling an empty std::function throws, and the interface may not have set the window yet, so
    // the request is dropped in that case.
    if (openNewFloorWindow) {
        openNewFloorWindow(floor);
    }
}

void FloorMgr::NotifyShowRate() const {
    if (openRateWindow) {
        openRateWindow();
    }
}

}  // namespace game
