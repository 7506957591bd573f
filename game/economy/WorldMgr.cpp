/*
 * Owns the worlds and drives them each frame, along with two timers that apply across worlds: the
 * speed boost and auto-collect. Init picks a valid current world, builds the worlds from their
 * rows, and then registers for messages that open the timers, save, or update unlock states.
 * Moving to another world changes the saved id and announces it. Both timers count upwards to a
 * length that RefreshTime derives from research.
 */
#include "game/economy/WorldMgr.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/data/RefScene.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/OfflineMgr.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/UpgradeMgr.h"
#include "game/economy/WorldInfo.h"

namespace game {

WorldMgr::WorldMgr() = default;
// Defined here, where WorldInfo is a complete type, because destroying the map deletes the worlds.
WorldMgr::~WorldMgr() = default;

void WorldMgr::Init() {
    m_isFreeCar = LocalSave::GetBool(IS_FREE_CAR, true);
    m_isClickFreeCar = LocalSave::GetBool(IS_CLICK_FREE_CAR_SCENE, false);
    const int stored = LocalSave::GetInt(SaveCurrentSceneName, 1);
    // Out-of-range ids are corrected and saved again: 35 becomes 29 and 0 becomes 1.
    if (stored >= 30) {
        tf::LogWarning(
            fmt::format("Saved current world {} is past the last world, using 29", stored));
        SetCurrentWorldID(MAX_WORLD_ID);
    } else if (stored < 1) {
        tf::LogWarning(fmt::format("Saved current world {} is not a world, using 1", stored));
        SetCurrentWorldID(1);
    } else {
        m_currentWorldID = stored;
    }
    // Destroys the worlds of an earlier Init, so pointers obtained from GetInfo do not survive a
    // second one.
    battleInfos.clear();
    for (const auto& [key, row] : RefScene::cacheMap) {
        battleInfos.emplace(row->WorldID, std::make_unique<WorldInfo>(*row));
    }
    // An id can be in range and still have no row. The map is ordered, so the fallback is the
    // lowest world id; with no rows there is nothing to fall back to.
    if (!battleInfos.contains(m_currentWorldID) && !battleInfos.empty()) {
        tf::LogWarning(fmt::format("Saved current world {} has no row, using {}", m_currentWorldID,
                                   battleInfos.begin()->first));
        SetCurrentWorldID(battleInfos.begin()->first);
    }
    InitMsg();
    RefreshTime();
}

void WorldMgr::InitMsg() {
    Send::RegisterMsg(SendType::OpenAutoCollect,
                      BroadcastCallBack::Bind<&WorldMgr::OnOpenAutoCollect>(this));
    Send::RegisterMsg(SendType::OpenBoost, BroadcastCallBack::Bind<&WorldMgr::OnOpenBoost>(this));
    Send::RegisterMsg(SendType::SaveGame, BroadcastCallBack::Bind<&WorldMgr::OnSaveGame>(this));
    Send::RegisterMsg(SendType::ResearchRefresh,
                      BroadcastCallBack::Bind<&WorldMgr::OnResearchRefresh>(this));
    Send::RegisterMsg(SendType::UnlockFloor,
                      BroadcastCallBack::Bind<&WorldMgr::OnUnlockFloor>(this));
    Send::RegisterMsg(SendType::FloorInitComplete,
                      BroadcastCallBack::Bind<&WorldMgr::OnFloorInitComplete>(this));
}

void WorldMgr::SetCurrentWorldID(int id) {
    m_currentWorldID = id;
    LocalSave::SetInt(SaveCurrentSceneName, id);
}

void WorldMgr::SetIsFreeCar(bool value) {
    m_isFreeCar = value;
    LocalSave::SetBool(IS_FREE_CAR, value);
}

void WorldMgr::SetIsClickFreeCar(bool value) {
    m_isClickFreeCar = value;
    LocalSave::SetBool(IS_CLICK_FREE_CAR_SCENE, value);
}

void WorldMgr::Updata() {
    Updata(tf::Time::unscaledDeltaTime());
}

void WorldMgr::Updata(float deltaTime) {
    for (auto& [id, world] : battleInfos) {
        // Locked worlds are skipped, but the boost and auto-collect timers below run regardless.
        if (world->IsWorldUnlocked()) {
            world->Update(deltaTime);
        }
    }
    UpdateBoost(deltaTime);
    UpdateAutoCollect(deltaTime);
}

WorldInfo* WorldMgr::GetCurrentInfo() const {
    return GetInfo(m_currentWorldID);
}

WorldInfo* WorldMgr::GetInfo(int worldId) const {
    auto it = battleInfos.find(worldId);
    return it == battleInfos.end() ? nullptr : it->second.get();
}

WorldType WorldMgr::GetCurrentWorldType() const {
    const WorldInfo* world = GetCurrentInfo();
    return world ? world->worldType : WorldType::Truck;
}

float WorldMgr::GetTutorialProgres() const {
    if (!BoostOpen) {
        return 1.0f;
    }
    // Covers the last second of the boost, and earlier times fall below zero and give 0. With a
    // length of 300, a boostTime of 299.5 gives 0.5.
    const float x = boostTime - curBoostTime + 1.0f;
    return x <= 0.02f ? 0.0f : x;
}

void WorldMgr::TotalCollect() {
    if (WorldInfo* world = GetCurrentInfo()) {
        world->CollectBattleMoney();
    }
}

bool WorldMgr::isNextScene() const {
    const WorldInfo* world = GetCurrentInfo();
    // The null test has to come first, since the conditions after it use the world.
    return world != nullptr && world->WorldID != MAX_WORLD_ID &&
           FloorMgr::Instance().IsCurSceneGoNextScene() &&
           TutorialMgr::Instance().IsExceedTutorial(TutorialType::IdleUnlcokFabricationmachine) &&
           !WorldAnimating();
}

bool WorldMgr::isLastScene() const {
    // "Last" means the previous world here, as in LastScene: this holds wherever there is one to
    // go back to, not in the final world.
    return m_currentWorldID != 1 && !WorldAnimating();
}

void WorldMgr::MoveToWorld(int worldId) {
    FloorMgr::Instance().RefreshData();
    // The new id is stored before the messages are sent, so a receiver that asks for the current
    // world gets the new one.
    SetCurrentWorldID(worldId);
    Send::SendMsg(SendType::ResetAllScnenAd);
    Send::SendMsg(SendType::NewWorld);
}

void WorldMgr::NextScene() {
    // Looks for the row of the next world, whose key is 100 plus its id: from world 3 it checks
    // 104 before moving to 4. With no such row the player stays put.
    if (!RefScene::cacheMap.Contains(m_currentWorldID + 101)) {
        return;
    }
    MoveToWorld(m_currentWorldID + 1);
}

void WorldMgr::LastScene() {
    // From world 1 this moves to world 1 again, messages included.
    MoveToWorld(m_currentWorldID - 1 <= 0 ? 1 : m_currentWorldID - 1);
}

bool WorldMgr::CheckAllComplete() {
    if (m_currentWorldID >= 30) {
        WorldLvUp();
        return true;
    }
    if (m_currentWorldID != MAX_WORLD_ID) {
        return false;
    }
    const std::size_t n = FloorMgr::Instance().WorldFloorCount(MAX_WORLD_ID);
    std::size_t done = 0;
    for (std::size_t child = 0; child < n; ++child) {
        // Walks the floors by index, which relies on the child types being numbered from 0 without
        // gaps. A missing floor is not counted as done and so blocks completion.
        const FloorInfo* floor =
            FloorMgr::Instance().GetFloorInfo(MAX_WORLD_ID, static_cast<FloorChildType>(child));
        if (floor != nullptr && floor->IsMaxLevel()) {
            ++done;
        }
    }
    // A world without floors would otherwise count as complete, since 0 >= 0.
    if (n > 0 && done >= n) {
        WorldLvUp();
        return true;
    }
    return false;
}

void WorldMgr::WorldLvUp() {
    Send::SendMsg(SendType::TryResetWorld);
}

void WorldMgr::StartBattle() {
    OfflineMgr::Instance().OnPause(false);
    state = BattleState::Game;
    CheckAllComplete();
}

void WorldMgr::OpenBoost(float startTime, bool announce) {
    BoostOpen = true;
    // Replaces the elapsed time instead of adding to it, so opening a boost that is already
    // running restarts it rather than stacking.
    boostTime = startTime;
    Send::SendMsg(SendType::SpeedBoostOpen, {announce});
}

void WorldMgr::StartTutorialSpeed() {
    if (BoostOpen) {
        boostTime = 299.0f;
        return;
    }
    // Starting at 299 leaves one second of a 300-second boost, the stretch that GetTutorialProgres
    // measures.
    OpenBoost(299.0f, false);
}

void WorldMgr::StopTutorialSpeed() {
    if (BoostOpen) {
        boostTime = 300.0f;
    }
}

void WorldMgr::UpdateBoost(float deltaTime) {
    if (!BoostOpen) {
        return;
    }
    boostTime += deltaTime;
    if (boostTime >= curBoostTime) {
        // The time is cleared along with the flag, so GetBoostTime shows the full length again
        // while no boost runs.
        boostTime = 0.0f;
        BoostOpen = false;
        Send::SendMsg(SendType::SpeedBoostOpen, {false});
    }
}

void WorldMgr::UpdateAutoCollect(float deltaTime) {
    if (!AutoCollect) {
        return;
    }
    collectTime += deltaTime;
    // Collects at most once per call and restarts the interval from the current time. Frames of
    // 0.4 seconds therefore collect at 1.2 and 2.4, not at 1 and 2.
    if (collectTime - lastCollectTime >= offsetCollectTime) {
        lastCollectTime = collectTime;
        TotalCollect();
    }
    if (collectTime >= curCollectTime) {
        collectTime = 0.0f;
        lastCollectTime = 0.0f;
        AutoCollect = false;
        Send::SendMsg(SendType::AutoCollectOpen, {false});
    }
}

void WorldMgr::OnOpenAutoCollect(MsgArgs) {
    AutoCollect = true;
    collectTime = 0.0f;
    lastCollectTime = 0.0f;
    // Collects immediately, so the player need not wait for the first interval.
    TotalCollect();
    Send::SendMsg(SendType::AutoCollectOpen, {true});
}

void WorldMgr::OnOpenBoost(MsgArgs) {
    OpenBoost(0.0f, true);
}

void WorldMgr::OnSaveGame(MsgArgs) {
    for (auto& [id, world] : battleInfos) {
        world->SaveData();
    }
}

void WorldMgr::OnResearchRefresh(MsgArgs) {
    RefreshTime();
}

void WorldMgr::OnUnlockFloor(MsgArgs args) {
    // A message without a floor yields null and is ignored.
    FloorInfo* floor = MsgArg<FloorInfo*>(args, 0, nullptr);
    if (floor == nullptr) {
        return;
    }
    if (WorldInfo* world = GetInfo(floor->Factory())) {
        world->UpdateWorldUnlockState();
    }
}

void WorldMgr::OnFloorInitComplete(MsgArgs) {
    for (auto& [id, world] : battleInfos) {
        // Unlock flags start false and depend on floor levels, so no world is updated until this
        // message or an unlock sets them.
        world->UpdateWorldUnlockState();
    }
}

void WorldMgr::RefreshTime() {
    // Research profit is in minutes and the timers in seconds: a profit of 2 gives 720 seconds of
    // auto-collect, and the same for the boost gives 420.
    curCollectTime =
        UpgradeMgr::Instance().GetProfit(ProfitType::AutoCollectTime) * 60.0f + MAX_COLLEC_TIME;
    curBoostTime = UpgradeMgr::Instance().GetProfit(ProfitType::BoostTime) * 60.0f + MAX_BOOST_TIME;
}

void WorldMgr::Reset() {
    SetCurrentWorldID(1);
    for (auto& [id, world] : battleInfos) {
        world->ClearAllData();
    }
}

void WorldMgr::CheatMax() {
    if (WorldInfo* world = GetCurrentInfo()) {
        world->CheatMax();
    }
}

}  // namespace game
