#pragma once

#include <string>
#include <string_view>

namespace game {

class RefUpgrade;

// One research item at one world (common research, bought with gold) or for the whole account
// (epic research, world 0, bought with diamonds).
class UpgradeInfo {
  public:
    static constexpr std::string_view UPGRADE_LV_KEY = "{0}_{1}_UpgradeLv";

    UpgradeInfo(const RefUpgrade& row, int factoryId);

    int FactoryID() const { return m_facotryID; }
    int Lv() const { return m_Lv; }
    void SetLv(int level);
    bool IsMax() const;
    float GetLvProgress() const;
    bool IsUnLock() const { return true; }
    double GetCost() const;
    bool CanUpgrade() const;
    void Upgrade(bool isFree);
    float GetProfit(int lv) const;
    std::string GetProfitStr(int lv) const;
    void Reset() { SetLv(0); }
    void ResetAll();

    const RefUpgrade* refUpgrade = nullptr;

  private:
    std::string Key() const;

    int m_facotryID = 0;
    int m_Lv = 0;
};

}  // namespace game
