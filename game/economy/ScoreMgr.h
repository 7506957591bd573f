#pragma once

#include "game/core/Singleton.h"

namespace game {

// The best score; kept for the task conditions, nothing sets a score in play.
class ScoreMgr : public Singleton<ScoreMgr> {
  public:
    void Init();
    int BestScore() const { return best_; }

  private:
    int best_ = 0;
};

}  // namespace game
