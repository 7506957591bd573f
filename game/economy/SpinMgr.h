#pragma once

#include <vector>

#include "game/core/Singleton.h"
#include "game/economy/SpinInfo.h"

namespace game {

// The spin wheel: weighted segments paying cash or diamonds after a rewarded advertisement.
class SpinMgr : public Singleton<SpinMgr> {
  public:
    void Init();
    // The winning segment's index for a draw r in 1..totalProbability.
    int GetSpinIndex(int r) const;
    // A fresh draw from the game's generator; logs "Get Spin: " and the index.
    int GetSpinIndex() const;
    const SpinInfo* GetSpinInfo(int index) const;
    // The angle the wheel ends at, in degrees, when segment `order` (0-based) of `count` wins.
    static float SegmentAngle(int order, int count);
    // The spin flow after the advertisement: draws, pays and returns the winning index.
    int Spin();
    const std::vector<SpinInfo>& Infos() const { return infoList; }

    int totalProbability = 0;

  private:
    std::vector<SpinInfo> infoList;
};

}  // namespace game
