#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/data/RefEnums.h"
#include "game/economy/FloorState.h"

namespace game {

class RefFloor;
class RefFloorBuild;
class WorldInfo;

// The economy of one station: its state, level (1..25), stage (prestige count) and skin, and
// the cached numbers the rest of the game reads (prices, money per action, action period).
class FloorInfo {
  public:
    static constexpr int MaxLevel = 25;
    static constexpr int LAST_STEP_Level = 15;
    static constexpr int STEP_MUL = 5;
    static constexpr float ADD_AD_TIME = 420.0f;
    static constexpr std::array<int, 5> SpecialSoundLevels{1, 5, 10, 15, 25};
    static constexpr std::string_view SaveFloorLevelName = "SaveFloorLevel";
    static constexpr std::string_view SaveFloorStageName = "SaveFloorStage";
    static constexpr std::string_view SaveFloorSaveSkin = "SaveFloorSaveSkin";
    static constexpr std::string_view SaveFloorStateName = "SaveFloorState";
    static constexpr std::string_view ShowRateKey = "ShowRate";

    FloorInfo(const RefFloor& row, WorldInfo* world);
    FloorInfo(const FloorInfo&) = delete;
    FloorInfo& operator=(const FloorInfo&) = delete;

    int FloorLevel() const { return m_FloorLevel; }
    void SetFloorLevel(int level);
    int FloorStage() const { return m_FloorStage; }
    void SetFloorStage(int stage);
    int FloorSkin() const { return m_FloorSkin; }
    void SetFloorSkin(int skin);
    game::FloorState State() const { return m_FloorState; }
    void SetState(game::FloorState state);
    // Tells the floor manager a timer may have started.
    void WakeTimers();
    float AdTime() const { return m_adTime; }
    int Factory() const;
    int Index() const;

    void RefreshData();
    void UnlockFloor(bool isFree, bool isCheat);
    bool UpgradeFloor(bool isFree);
    void UpgradeStage();
    void AddSceneMoney();
    void AddAdTime();
    void AdTimeUpdate(float deltaTime);
    void SwitchNextSkin();
    void SwitchBackSkin();

    // Construction.
    void StartBuild(bool isContinue);
    void BuildUpdate();
    float BuildTime() const;
    double GetCost() const;
    float RemainTime() const;
    void BuildComplete() { Unlock(false); }
    // The build window's diamond button: pays GetCost() in diamonds and finishes the build at
    // once. With too few diamonds nothing changes and the "Not much diamonds" tip is asked for.
    bool FinishBuildWithDiamonds();
    std::string BuildKey() const;

    bool IsUnlockFloor() const { return m_FloorLevel > 0; }
    bool CanUnlockFloor() const;
    bool IsUpgradeLevel() const;
    bool IsMaxLevel() const { return m_FloorLevel > 24; }
    bool IsMaxStage() const { return m_FloorStage >= id; }
    bool IsAdBoost() const { return m_adTime > 0.0f; }
    // Whether the per-frame tick has work here: a construction, or a crane's advertisement
    // countdown (only cranes count theirs down).
    bool HasRunningTimer() const {
        return m_FloorState == game::FloorState::Build ||
               (floorType == FloorType::Gantrycrane && m_adTime > 0.0f);
    }
    bool IsFreeAd() const { return false; }
    bool IsFreeCost() const;
    bool IsUseSkin() const { return floorType == FloorType::Fabricationmachine; }
    bool IsSwitchNextSkin() const { return m_FloorSkin < GetCurrentAppearanceLevel(); }
    bool IsSwitchBackSkin() const { return m_FloorSkin > 1; }
    int GetFloorIndex() const;
    double GetGetMoneySpeed() const;
    bool IsShowUnlockFloor() const;
    bool IsShowUnlockFloorBg() const;
    std::string_view GetFloorTypeTitle() const;
    std::string_view GetFloorTypeNextLevelDase() const;

    int GetCurrentAppearanceLevel() const;
    int GetNextCalculateAppearanceLevel() const;
    float GetCurrentAppearanceProgress() const;

    void ClearAllData();
    void CheatMax();

    const RefFloor* refFloor = nullptr;
    const RefFloorBuild* refFloorBuild = nullptr;
    WorldInfo* battleInfo = nullptr;
    int id = 0;
    int Childid = 0;
    int baseCost = 10;
    int baseCostMul = 2;
    int CurStepLevel = 1;
    float actionSpeed = 99999.0f;
    FloorType floorType = FloorType::Lumberyards;
    int tickOrder = -1;    // place in FloorMgr's tick walk; -1 until the manager has them all
    bool ticking = false;  // in FloorMgr's list of stations with a running timer
    FloorChildType floorChildType = FloorChildType::Axe;
    double unlockMoney = 0.0;
    double upgradeMoney = 0.0;
    double CurPrestigeProfit = 1.0;
    double getMoney = 0.0;
    float cutDownTime = 0.0f;

  private:
    void UpdateEconomicData();
    void UpdateActionSpeed();
    void Unlock(bool isCheat);
    void SendUnlockEvents(bool isCheat);
    int BuildColumn(int forWorldOne, int later) const;
    std::string Key(std::string_view stem) const;
    void LoadSaved();

    int m_FloorLevel = 0;
    int m_FloorStage = 0;
    int m_FloorSkin = 1;
    game::FloorState m_FloorState = game::FloorState::Lock;
    float m_adTime = 0.0f;
};

}  // namespace game
