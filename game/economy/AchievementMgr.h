#pragma once

#include <map>
#include <vector>

#include "game/core/MsgValue.h"
#include "game/core/Singleton.h"
#include "game/data/RefEnums.h"
#include "game/economy/AchievementInfo.h"

namespace game {

class AchievementData;

// Per-world achievements: counters of station actions whose completion raises the profit of
// one station kind in that world.
class AchievementMgr : public Singleton<AchievementMgr> {
  public:
    void InitDic();
    void InitMsg();
    float GetProfit(int factoryID, FloorType floorType) const;
    std::vector<AchievementData*> GetDataList() const;
    int GetCanCompleteCount() const;
    // Claims an achievement of the current world (the achievements window).
    bool Complete(AchievementData& data);
    void SaveData();
    void Reset();

  private:
    void OnSaveGame(MsgArgs args);
    void OnAddAchievement(MsgArgs args);

    std::map<int, AchievementInfo> infoDic;
};

}  // namespace game
