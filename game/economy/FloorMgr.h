#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/core/MsgValue.h"
#include "game/core/Singleton.h"
#include "game/data/RefEnums.h"

namespace game {

class FloorInfo;

// Every station of every world, indexed by world and spot and grouped by kind; ticks their
// construction and advertisement timers and answers which station comes next.
class FloorMgr : public Singleton<FloorMgr> {
  public:
    FloorMgr();
    ~FloorMgr();

    void Init();
    void Clear();
    // Per frame: construction checks, and the advertisement countdowns of the cranes. Visits
    // only the stations with a running timer, in the order of a walk over every station (world,
    // kind, station), so events come out as they would from that walk.
    void FloorBuildUpdate();
    void FloorBuildUpdate(float deltaTime);
    // A station's construction or advertisement timer started: it is visited from now on,
    // until the timer has run out.
    void WakeTimers(FloorInfo* floor);
    std::size_t TickingCount() const { return ticking_.size(); }

    static FloorChildType GetFloorChildTypeById(int floorId);
    static int GetFloorIdByChildType(FloorChildType childType);

    FloorInfo* GetFloorInfo(int worldId, FloorChildType childType) const;
    int GetCurrentUnlockFloor() const;
    FloorInfo* GetCurrentUnlockFloorInfo() const;
    FloorInfo* GetFirstFloorInfo(int worldId) const;
    std::vector<FloorInfo*> GetFloorInfosByType(FloorType type) const;
    std::vector<FloorInfo*> GetFloorInfosByType(int worldId, FloorType type) const;
    // Every station of a world, in station order (FloorID 1..10).
    std::vector<FloorInfo*> GetWorldFloors(int worldId) const;
    double GetTotalProfitByType(FloorType type) const;
    int GetUnlockedLumberyardsCount() const;
    int GetLumberyardWorkersCount() const;
    int GetOkMoveLineIndex();
    bool CurSceneFloorAllUnlock() const;
    bool IsCurSceneGoNextScene() const;
    std::size_t WorldFloorCount(int worldId) const;

    void RefreshData();
    void RefreshAllBattleProfit();
    void UnlockAllFloor();
    void CheatMax();
    void Reset();

    // Windows that the stations open; set by the interface once it exists.
    std::function<void(FloorInfo*)> openNewFloorWindow;
    std::function<void()> openRateWindow;
    void NotifyNewFloor(FloorInfo* floor) const;
    void NotifyShowRate() const;

    double allBattleProfit = 0.0;
    int getLineIndex = 0;

  private:
    void InitFloorInfo();
    void InitMsg();
    void OnProfitChanged(MsgArgs args);
    void OnRefreshData(MsgArgs args);
    int CurrentWorld() const;
    bool IsUnlocked(FloorChildType type) const;

    std::map<int, std::map<FloorChildType, std::unique_ptr<FloorInfo>>> floorInfos;
    std::map<int, std::map<FloorType, std::vector<FloorInfo*>>> floorTypeInfos;
    std::vector<FloorInfo*> ticking_;      // by tick order
    std::vector<FloorInfo*> tickScratch_;  // this frame's visit, safe against wake-ups
};

}  // namespace game
