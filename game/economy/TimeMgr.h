#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/core/DateTime.h"
#include "game/core/Singleton.h"
#include "game/economy/ClockGuard.h"

namespace game {

// The game's sense of calendar time: timestamps, the once-per-second tick, the daily refresh
// at local midnight and the minutes played while something earns.
class TimeMgr : public Singleton<TimeMgr> {
  public:
    static constexpr std::string_view COUNT_MINUTE_KEY = "CountMinute";
    static constexpr std::string_view LAST_DATE_TIME = "LAST_DATE_TIME";
    // The latest moment the game has seen (whole UTC seconds), for ClockGuard.
    static constexpr std::string_view CLOCK_MARK_KEY = "ClockMark";

    void Init();
    // Per frame in the main state, on the unscaled frame time.
    void Update();
    void Update(float deltaTime);

    // Now as a count since 1970: seconds (bflag) or milliseconds. UTC, or local wall time.
    // Both follow the game's time line (ClockGuard): never backwards, never counted twice.
    std::int64_t GetTimeStamp(bool bflag) const;
    static std::int64_t GetTimeStamp(DateTime date, bool bflag);
    std::int64_t GetTimeStampNow(bool bflag) const;
    static DateTime TimeSpanToDateTime(std::int64_t span);
    // The local date and time now, "12/18/2026 9:05:07 PM".
    std::string GetTimeDesc() const;
    // Time left to the next daily refresh, "hh:mm:ss"; "00:00:00" when one is due, and then
    // this call performs it.
    std::string GetNexDayIntervalDes();
    // Sends RefreshDaily and moves the stored date to today once a local midnight has passed.
    bool IsDayInterval();

    int CountMinute() const { return m_countMinute; }
    void SetCountMinute(int value);
    DateTime LastDateTime() const { return m_lastDateTime; }
    void SetLastDateTime(DateTime value);
    int DayInterval() const { return m_dayInterval; }

    // The current world's income per second (the floor manager's total unless set, e.g. by a
    // test); play time counts only while it is not zero.
    void SetIncomeSource(std::function<double()> source) { incomeSource_ = std::move(source); }

    // Stores the time line's mark (at save points and with the periodic flush).
    void SaveClockMark();
    // A countdown end (UTC or local seconds) saved on the time line of an earlier run whose
    // clock was far ahead, moved back onto today's; other ends are returned as they are.
    std::int64_t OntoCurrentTimeLine(std::int64_t endSeconds, std::int64_t nowSeconds) const;

    DateTime LocalNow() const;
    DateTime Today() const { return LocalNow().Date(); }

    float curTime = 0.0f;
    float secondTime = 0.0f;
    float countTime = 0.0f;

  private:
    double CurrentIncome() const;
    std::int64_t UtcNowMs() const;
    std::int64_t LocalNowMs() const;

    int m_countMinute = 0;
    DateTime m_lastDateTime;
    int m_dayInterval = 0;
    std::function<double()> incomeSource_;
    mutable ClockGuard clock_;
    mutable std::int64_t movedBackMs_ = 0;  // how far a far-ahead saved mark was moved back
};

}  // namespace game
