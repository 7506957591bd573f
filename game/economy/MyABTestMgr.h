#pragma once

#include "game/core/Singleton.h"

namespace game {

// The one remotely tuned economy value, and the A/B value fetched and logged beside it.
class MyABTestMgr : public Singleton<MyABTestMgr> {
  public:
    void Init();
    float InterstitialRewardMul = 1.4f;
    float AbValue = 1.0f;

  private:
    void Fetch(bool changed);
};

}  // namespace game
