#pragma once

#include <map>

#include "game/core/MsgValue.h"
#include "game/core/Singleton.h"
#include "game/economy/AdType.h"

namespace game {

// Daily caps on some rewarded advertisements (free research levels, spins, managers).
class NoAdsMgr : public Singleton<NoAdsMgr> {
  public:
    void Init();
    bool IsMaxRewardPlusCount(AdType type) const;
    int GetRewardPlusCount(AdType type) const;
    int GetMaxLimitCount(AdType type) const;
    void AddRewardPlusCount(AdType type, int n);
    void ResetRewardPlusCount();

  private:
    void OnRefreshDaily(MsgArgs args);
    std::map<AdType, int> limitRewardADDic;
};

}  // namespace game
