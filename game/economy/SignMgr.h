#pragma once

#include "game/core/Singleton.h"

namespace game {

// Daily sign-in; its table is not shipped, so no reward is offered. It keeps the day count
// for the task conditions.
class SignMgr : public Singleton<SignMgr> {
  public:
    void Init();
    int SignInDay() const { return signInDay_; }
    int DaysSinceLastSign() const { return daysSince_; }

  private:
    int signInDay_ = 0;
    int daysSince_ = 0;
};

}  // namespace game
