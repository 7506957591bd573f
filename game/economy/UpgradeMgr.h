#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/core/Singleton.h"
#include "game/data/RefEnums.h"

namespace game {

class UpgradeInfo;

// The research items: thirty copies of every common row (one per world) and one of every epic
// row, and the summed effect of each kind in the current world.
class UpgradeMgr : public Singleton<UpgradeMgr> {
  public:
    UpgradeMgr();
    ~UpgradeMgr();

    void Init();
    std::vector<UpgradeInfo*> GetTypeList(UpgradeType type) const;
    // Summed in single precision over the current world's and the account-wide items.
    float GetProfit(ProfitType type) const;
    int GetCanUpgradeCount() const;
    // Every item of every world as stored (the state dump).
    std::vector<UpgradeInfo*> AllItems() const;
    void Reset();
    void ResetAll();

  private:
    std::map<UpgradeType, std::vector<std::unique_ptr<UpgradeInfo>>> upgradeDic;
};

}  // namespace game
