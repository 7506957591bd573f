/*
 * Declares the owner of all worlds and of the timers shared between them. Callers reach a world
 * through GetInfo or GetCurrentInfo, which return null for an id without a world, and feed time in
 * through Updata. The public timer fields are changed together by the boost and auto-collect
 * methods, so writing just one of them can leave a flag and its time out of step.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "game/core/MsgValue.h"
#include "game/core/Singleton.h"
#include "game/data/RefEnums.h"

namespace game {

class WorldInfo;

enum class BattleState : int { Wait = 0, Game = 1, Pause = 2, WaitRevive = 3, GameOver = 4 };

// The worlds: which one is current, moving between them, the timed auto-collect and speed
// boost, and whether the last world is complete.
class WorldMgr : public Singleton<WorldMgr> {
  public:
    // Base lengths in seconds; RefreshTime adds the researched minutes.
    static constexpr float MAX_BOOST_TIME = 300.0f;
    static constexpr float MAX_COLLEC_TIME = 600.0f;
    static constexpr int MAX_WORLD_ID = 29;
    static constexpr float BoostMul = 2.0f;
    static constexpr int TOTAL_WORLDS = 3;
    static constexpr std::string_view IS_FREE_CAR = "IsOneFreeCar";
    static constexpr std::string_view IS_CLICK_FREE_CAR_SCENE = "IsClickFreeCarScene";
    static constexpr std::string_view SaveCurrentSceneName = "SaveCurrentScene";

    WorldMgr();
    ~WorldMgr();

    void Init();
    void Updata();
    void Updata(float deltaTime);

    WorldInfo* GetCurrentInfo() const;
    // The pointer is borrowed: this manager keeps ownership, and another Init invalidates it.
    WorldInfo* GetInfo(int worldId) const;
    WorldType GetCurrentWorldType() const;
    float GetCurrentBoostSpeed() const { return BoostOpen ? BoostMul : 1.0f; }
    // Maps ids onto a repeating 1, 2, 3: world 3 gives 3, world 4 gives 1 and world 29 gives 2. It
    // assumes an id of at least 1.
    int GetLoopWorldId() const { return (m_currentWorldID - 1) % 3 + 1; }
    // Whole seconds left, rounded down; 600 minus 0.5 elapsed shows 599.
    int GetCollectTime() const { return static_cast<int>(curCollectTime - collectTime); }
    int GetBoostTime() const { return static_cast<int>(curBoostTime - boostTime); }
    float GetTutorialProgres() const;
    void TotalCollect();
    bool isNextScene() const;
    bool isLastScene() const;
    void NextScene();
    void LastScene();
    bool CheckAllComplete();
    void WorldLvUp();
    void StartBattle();
    void StartTutorialSpeed();
    void StopTutorialSpeed();
    void Reset();
    void CheatMax();
    void RefreshTime();
    const std::map<int, std::unique_ptr<WorldInfo>>& Worlds() const { return battleInfos; }

    int CurrentWorldID() const { return m_currentWorldID; }
    // Saves the id without checking it or sending a message.
    void SetCurrentWorldID(int id);
    bool IsFreeCar() const { return m_isFreeCar; }
    void SetIsFreeCar(bool value);
    bool IsClickFreeCar() const { return m_isClickFreeCar; }
    void SetIsClickFreeCar(bool value);

    // Whether the world view is playing an unlock animation (wired in boot/PartWiring.cpp).
    std::function<bool()> isWorldAnimating;

    BattleState state = BattleState::Wait;
    bool AutoCollect = false;
    bool BoostOpen = false;
    // Counts up from 0 while AutoCollect is on; lastCollectTime is the point on this same clock of
    // the latest timed collection.
    float collectTime = 0.0f;
    float lastCollectTime = 0.0f;
    float offsetCollectTime = 1.0f;
    float boostTime = 0.0f;
    float curBoostTime = MAX_BOOST_TIME;
    float curCollectTime = MAX_COLLEC_TIME;

  private:
    void InitMsg();
    void UpdateBoost(float deltaTime);
    void UpdateAutoCollect(float deltaTime);
    void OpenBoost(float startTime, bool announce);
    void OnOpenAutoCollect(MsgArgs args);
    void OnOpenBoost(MsgArgs args);
    void OnSaveGame(MsgArgs args);
    void OnResearchRefresh(MsgArgs args);
    void OnUnlockFloor(MsgArgs args);
    void OnFloorInitComplete(MsgArgs args);
    void MoveToWorld(int worldId);
    // An empty hook counts as "not animating", since calling an empty std::function throws.
    bool WorldAnimating() const { return isWorldAnimating && isWorldAnimating(); }

    // Keyed by world id, in ascending order.
    std::map<int, std::unique_ptr<WorldInfo>> battleInfos;
    int m_currentWorldID = 1;
    bool m_isFreeCar = true;
    bool m_isClickFreeCar = false;
};

}  // namespace game
