#pragma once

#include <cstdint>
#include <vector>

#include "game/core/Singleton.h"
#include "game/economy/SignInfo.h"

namespace game {

// Daily sign-in: the calendar of the sign table and the count of days signed. The table is
// not shipped, so the calendar is empty in play and nothing signs in; the day count is kept
// for the task conditions.
class SignMgr : public Singleton<SignMgr> {
  public:
    void Init();
    // The calendar from the sign table, in table order, with each day's state.
    void InitList();

    int SignDay() const { return signInDay_; }
    // Saves the count and tells the sign-in window and the tasks.
    void SetSignDay(int day);
    int DaysSinceLastSign() const { return daysSince_; }

    const std::vector<SignInfo>& Infos() const { return infoList_; }
    // The day that can be signed today, or nullptr.
    const SignInfo* CanSignInfo() const;

  private:
    // Days up to the count are signed; the next one opens once a day has passed since the
    // last sign-in (or at once when there was none); later days stay locked.
    void RefreshStates();

    int signInDay_ = 0;
    int daysSince_ = 0;
    bool everSigned_ = false;
    std::vector<SignInfo> infoList_;
};

}  // namespace game
