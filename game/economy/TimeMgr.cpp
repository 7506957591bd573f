/*
 * Supplies the game's time and, from it, the daily refresh and the play-time count. Readings of
 * the device clock pass through clock_, which is started from the saved mark on first use, so
 * every time query goes through UtcNowMs. Init restores the stored date and minutes and must run
 * before Update. Update then sends the countdown text about once a second, and building that text
 * is also what detects a new day.
 */
#include "game/economy/TimeMgr.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/IClock.h"
#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/core/TextParse.h"
#include "game/data/RefEnums.h"
#include "game/economy/FloorMgr.h"

namespace game {
namespace {

// Seconds or milliseconds of a span; seconds round to the nearest whole (ties to even).
std::int64_t Count(std::int64_t ms, bool seconds) {
    // 2500 ms become 2 seconds and 3500 ms become 4.
    if (!seconds) {
        return ms;
    }
    return static_cast<std::int64_t>(std::nearbyint(static_cast<double>(ms) / 1000.0));
}

}  // namespace

std::int64_t TimeMgr::UtcNowMs() const {
    const IClock& clock = Clock::Current();
    if (!clock_.started()) {
        const auto saved = text::ParseInt64(LocalSave::GetString(CLOCK_MARK_KEY, "0"));
        // The upper bound keeps the multiplication by 1000 inside 64 bits; unreadable, negative or
        // larger marks count as none.
        const std::int64_t savedMs =
            saved && *saved > 0 && *saved < (1ll << 50) ? *saved * 1000 : 0;
        // The step back is kept because OntoCurrentTimeLine needs it for end times saved on the
        // earlier time line.
        movedBackMs_ = clock_.Start(savedMs, clock.UtcMilliseconds(), clock.SteadyMilliseconds());
        if (movedBackMs_ > 0) {
            tf::LogWarning(fmt::format(
                "Clock: the saved time mark is {} days ahead of the clock; taking the clock's "
                "time",
                movedBackMs_ / 86'400'000));
        }
    }
    return clock_.Now(clock.UtcMilliseconds(), clock.SteadyMilliseconds());
}

std::int64_t TimeMgr::LocalNowMs() const {
    const IClock& clock = Clock::Current();
    // Only the zone offset comes from the raw clock readings; the time itself is the one UtcNowMs
    // gives.
    const std::int64_t zone = clock.LocalMilliseconds() - clock.UtcMilliseconds();
    return UtcNowMs() + zone;
}

void TimeMgr::SaveClockMark() {
    // Called for its side effect: it starts the clock if needed, so that the mark read next is
    // valid.
    UtcNowMs();
    LocalSave::SetString(CLOCK_MARK_KEY, std::to_string(clock_.mark() / 1000));
}

std::int64_t TimeMgr::OntoCurrentTimeLine(std::int64_t endSeconds, std::int64_t nowSeconds) const {
    UtcNowMs();
    const std::int64_t lead = movedBackMs_ / 1000;
    // An end time further away than the step back must stem from the time line that ran ahead.
    // With a lead of 86400, an end 90000 seconds away moves to 3600 seconds away; one only 80000
    // away stays as it is.
    return lead > 0 && endSeconds - nowSeconds > lead ? endSeconds - lead : endSeconds;
}

void TimeMgr::Init() {
    m_countMinute = LocalSave::GetInt(COUNT_MINUTE_KEY, 0);
    // Yesterday as the default makes a first start count as a new day, so the daily refresh runs
    // at once.
    const DateTime yesterday = Today().AddDays(-1);
    const std::string stored = LocalSave::GetString(LAST_DATE_TIME, yesterday.ToString());
    if (const auto parsed = DateTime::Parse(stored)) {
        m_lastDateTime = *parsed;
    } else {
        tf::LogWarning(fmt::format(
            "TimeMgr: stored date \"{}\" is not a date; the daily refresh starts over", stored));
        m_lastDateTime = yesterday;
    }
    // A date after today (a clock that was ahead) is taken as today: the refresh comes at the
    // next midnight instead of waiting for that date.
    if (m_lastDateTime.ms > Today().ms) {
        tf::LogWarning(fmt::format("TimeMgr: stored date \"{}\" is in the future; taking today",
                                   m_lastDateTime.ToString()));
        SetLastDateTime(Today());
    }
    // Taken once at start; IsDayInterval moves the date on without changing this number.
    m_dayInterval = WholeDaysBetween(m_lastDateTime, Today());
}

void TimeMgr::Update() {
    Update(tf::Time::unscaledDeltaTime());
}

void TimeMgr::Update(float deltaTime) {
    secondTime += deltaTime;
    if (secondTime >= 1.0f) {
        secondTime = 0.0f;
        // Held in a local because the message carries only a view of the text, which must stay
        // alive during the send.
        const std::string left = GetNexDayIntervalDes();
        Send::SendMsg(SendType::RefreshSecondTime, {std::string_view(left)});
    }
    if (CurrentIncome() == 0.0) {
        return;  // play time counts only once something earns
    }
    countTime += deltaTime;
    if (countTime >= 60.0f) {
        countTime = 0.0f;
        // Saturates: a save holding the largest int must not overflow into negative minutes.
        if (m_countMinute < std::numeric_limits<int>::max()) {
            SetCountMinute(m_countMinute + 1);
        }
        // Sent for each full minute, even when the saved count has reached its limit.
        Send::SendMsg(SendType::MissionValueAdd, {MissionType::PlayTime, 1.0, 0});
    }
}

std::int64_t TimeMgr::GetTimeStamp(bool bflag) const {
    return Count(UtcNowMs(), bflag);
}

std::int64_t TimeMgr::GetTimeStamp(DateTime date, bool bflag) {
    return Count(date.ms, bflag);
}

std::int64_t TimeMgr::GetTimeStampNow(bool bflag) const {
    return Count(LocalNowMs(), bflag);
}

DateTime TimeMgr::TimeSpanToDateTime(std::int64_t span) {
    return DateTime{}.AddSeconds(span);
}

DateTime TimeMgr::LocalNow() const {
    return DateTime{LocalNowMs()};
}

std::string TimeMgr::GetTimeDesc() const {
    return LocalNow().ToString();
}

std::string TimeMgr::GetNexDayIntervalDes() {
    // This check can send RefreshDaily, so asking for the text is not a pure read.
    if (IsDayInterval()) {
        return "00:00:00";
    }
    const std::int64_t ms = std::llabs(LocalNow().ms - m_lastDateTime.AddDays(1).ms);
    const std::int64_t seconds = ms / 1000;
    // 11107 seconds give "03:05:07".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

bool TimeMgr::IsDayInterval() {
    const DateTime today = Today();
    if (WholeDaysBetween(m_lastDateTime, today) >= 1) {
        Send::SendMsg(SendType::RefreshDaily);
        // Jumps straight to today, so an absence of several days brings one refresh, not one per
        // day.
        SetLastDateTime(today);
        return true;
    }
    return false;
}

double TimeMgr::CurrentIncome() const {
    // A source that has been set takes precedence over the floor manager, whose existence is
    // checked before its instance is used.
    if (incomeSource_) {
        return incomeSource_();
    }
    return FloorMgr::Exists() ? FloorMgr::Instance().allBattleProfit : 0.0;
}

void TimeMgr::SetCountMinute(int value) {
    m_countMinute = value;
    LocalSave::SetInt(COUNT_MINUTE_KEY, value);
}

void TimeMgr::SetLastDateTime(DateTime value) {
    m_lastDateTime = value;
    LocalSave::SetString(LAST_DATE_TIME, value.ToString());
}

}  // namespace game
