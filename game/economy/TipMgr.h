#pragma once

#include "game/core/MsgValue.h"
#include "game/core/Singleton.h"
#include "game/economy/TipGift.h"
#include "game/economy/TipGuide.h"

namespace game {

// The tip panel's two groups, ticking once the tutorial has reached the free-play steps.
class TipMgr : public Singleton<TipMgr> {
  public:
    void Init();
    void Update();
    void Update(float deltaTime);
    bool CanShowNews() const { return tipGift.curShowCount == 0 && tipGuide.curShowCount == 0; }

    TipGift tipGift;
    TipGuide tipGuide;

  private:
    void OnIgnored(MsgArgs) {}
};

}  // namespace game
