#pragma once

#include "game/core/Singleton.h"

namespace game {

// The player's grade; kept for the task conditions, nothing raises it in play.
class GradeMgr : public Singleton<GradeMgr> {
  public:
    void Init();
    int Grade() const { return grade_; }
    int ExpLimit() const { return grade_ * 100 + 100; }

  private:
    int grade_ = 1;
};

}  // namespace game
