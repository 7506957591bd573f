/*
 * Declares the state of a single world, part of it saved and part derived. Vehicle count, load and
 * battle money are the saved values held here; the upgrade prices, end animator speed and unlocked
 * flag are worked out from other data and go stale until their refresh method runs. The upgrade
 * methods check limit and price themselves, while the plain setters store what they are given.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/RefEnums.h"
#include "game/economy/BaseAdBoostInfo.h"
#include "game/economy/StackData.h"
#include "game/economy/SubWoodHomeData.h"

namespace game {

class RefScene;

// The economy of one world: its uncollected earnings (battle money), its delivery vehicles,
// its stacks' saved wood and its ad vehicle slots.
class WorldInfo {
  public:
    // Seconds one magician ad lasts.
    static constexpr float MagicAdTime = 180.0f;
    // The tests for "> 4" and the load's "> 12" encode this limit and the next one, so they have
    // to change together.
    static constexpr int WoodCarMaxCount = 5;
    static constexpr int WoodCarLoadCount = 13;
    static constexpr int VEHICLE_ADD_BOOST_COUNT = 3;
    // Stems only; Key appends the world id.
    static constexpr std::string_view SaveBattleMoneyName = "SaveBattleMoney";
    static constexpr std::string_view SaveWoodCarCountName = "SaveWoodCarCount";
    static constexpr std::string_view SaveWoodCarLoadName = "SaveWoodCarLoad";

    explicit WorldInfo(const RefScene& row);
    WorldInfo(const WorldInfo&) = delete;
    WorldInfo& operator=(const WorldInfo&) = delete;

    // Per frame, for unlocked worlds: ad slots, then the magician countdown.
    void Update(float deltaTime);

    double BattleMoney() const { return m_BattleMoney; }
    void SetBattleMoney(double value);
    // Credits station profit, multiplied by the running profit boosts.
    void AddBattleMoney(double value);
    void CollectBattleMoney();
    void SaveData();

    int WoodCarCount() const { return m_WoodCarCount; }
    // Does no range check and leaves the cached price alone, so callers keep the count within 0 to
    // 5 and call RefreshData.
    void SetWoodCarCount(int count);
    int WoodCarLoad() const { return m_WoodCarLoad; }
    void SetWoodCarLoad(int load);
    // Returns false, with nothing changed, at the limit or when a paid upgrade cannot be afforded.
    bool UpgradeWoodCarCount(bool isFree);
    bool UpgradeWoodCarLoad(bool isFree);
    bool IsWoodCarMaxCount() const { return m_WoodCarCount > 4; }
    bool IsWoodCarMaxLoad() const { return m_WoodCarLoad > 12; }
    bool IsWoodCarUnlock() const { return m_WoodCarCount > 0; }
    bool IsBuyWoodCarCount() const;
    bool IsBuyWoodCarLoad() const;
    double GetUpgradeCarCountMoney() const { return upgradeCarCountMoney; }
    double GetUpgradeCarLoadMoney() const { return upgradeCarLoadMoney; }
    void RefreshData();

    void StartMagicAd();
    void MagicianUpdata(float deltaTime);
    void RefrshEndAnimatorSpeed();
    void UpdateWorldUnlockState();
    bool IsWorldUnlocked() const { return m_IsWorldUnlocked; }
    int GetTopFloorLevel() const;
    bool IsLastWorld() const { return WorldID == 29; }

    void ClearAllData();
    void CheatMax();

    // Points at the row passed to the constructor without owning it, so the row must outlive this
    // object.
    const RefScene* refData = nullptr;
    std::string WorldName;
    int WorldID = 0;
    int treeType = 0;
    WorldType worldType = WorldType::Truck;
    bool isCarMove = true;
    float endAnimatorSpeed = 1.0f;
    // Price of the next vehicle as of the last RefreshData.
    double upgradeCarCountMoney = 0.0;
    double upgradeCarLoadMoney = 0.0;
    std::vector<StackData> stackDatas;
    std::array<std::unique_ptr<BaseAdBoostInfo>, 3> adBoostList;
    std::unique_ptr<SubWoodHomeData> subWoodHomeData;
    float magicTime = 0.0f;
    // Fraction of a second not yet taken off magicTime.
    float temTime = 0.0f;

  private:
    std::string Key(std::string_view stem) const;

    bool m_IsWorldUnlocked = false;
    double m_BattleMoney = 0.0;
    int m_WoodCarCount = 0;
    int m_WoodCarLoad = 1;
};

}  // namespace game
