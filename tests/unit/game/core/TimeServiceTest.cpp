/*
 * Runs the time manager, the saved countdowns, the delay controller and the action queue on a fake
 * clock, so time moves only when a test advances it or passes a delta. These are separate inputs:
 * Update counts seconds from its argument, while dates and time stamps follow the clock. The
 * fixture installs the clock first, and Restart drops the singletons but leaves the saved
 * preferences, which plays a second launch of the game. Messages reach the Recorder through Send,
 * so a test calls Restart before the updates whose messages it counts.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/core/DateTime.h"
#include "game/core/FakeClock.h"
#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/core/Singleton.h"
#include "game/core/TimeDelayCtrl.h"
#include "game/data/RefEnums.h"
#include "game/economy/RealTimeCutdown.h"
#include "game/economy/TimeMgr.h"
#include "game/ui/popups/ActionSchedule.h"

namespace game {
namespace {

constexpr std::int64_t kHour = 3600;

// Takes the parts as they stand and applies no zone offset, so a caller that needs UTC subtracts
// the offset itself, as SetUp does.
std::int64_t LocalMs(int y, int mo, int d, int h, int mi, int s) {
    return DateTime::FromParts({y, mo, d, h, mi, s}).ms;
}

// Records the messages the time service sends.
struct Recorder {
    std::vector<std::string> seconds;
    int daily = 0;
    std::vector<std::string> missions;
    // The argument arrives as a view; building a string from it keeps the text after the message
    // has ended.
    void OnSecond(MsgArgs a) { seconds.emplace_back(MsgArg<std::string_view>(a, 0)); }
    void OnDaily(MsgArgs) { ++daily; }
    void OnMission(MsgArgs a) {
        // Flattens the three arguments into one text, so a mission of type PlayTime with value 1
        // and last argument 0 becomes "PlayTime:1:0".
        missions.push_back(fmt::format("{}:{}:{}", EnumName(MsgArg<MissionType>(a, 0)),
                                       MsgArg<double>(a, 1), MsgArg<int>(a, 2)));
    }
    void Listen() {
        Send::RegisterMsg(SendType::RefreshSecondTime,
                          BroadcastCallBack::Bind<&Recorder::OnSecond>(this));
        Send::RegisterMsg(SendType::RefreshDaily,
                          BroadcastCallBack::Bind<&Recorder::OnDaily>(this));
        Send::RegisterMsg(SendType::MissionValueAdd,
                          BroadcastCallBack::Bind<&Recorder::OnMission>(this));
    }
};

class TimeServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tf::Prefs().DeleteAll();
        // 18 Dec 2026, 21:05:07 local time, two hours ahead of UTC.
        clock_.SetOffsetSeconds(2 * kHour);
        // 21:05:07 local less two hours sets the clock to 19:05:07 UTC, and the offset brings the
        // local reading back to 21:05:07.
        clock_.SetUtcMilliseconds(LocalMs(2026, 12, 18, 21, 5, 7) - 2 * kHour * 1000);
        Clock::Set(&clock_);
    }
    void TearDown() override {
        // The clock is a member of the fixture, so the global pointer to it has to go before the
        // fixture is destroyed.
        Clock::Set(nullptr);
        ResetAllSingletons();
        tf::Prefs().DeleteAll();
    }
    // A new run of the game: fresh managers over the same saved values.
    void Restart() {
        ResetAllSingletons();
        // Assigning in place keeps the recorder's address, which the callbacks registered by
        // Listen hold. Registering again after the reset still gives one call per message, as the
        // daily counts of 1 below show.
        recorder_ = {};
        recorder_.Listen();
    }
    FakeClock clock_;
    Recorder recorder_;
};

TEST_F(TimeServiceTest, DatesReadAndWriteTheUsForm) {
    const DateTime d = DateTime::FromParts({2026, 12, 18, 21, 5, 7});
    EXPECT_EQ(d.ToString(), "12/18/2026 9:05:07 PM");
    EXPECT_EQ(d.Date().ToString(), "12/18/2026 12:00:00 AM");
    EXPECT_EQ(DateTime::FromParts({2026, 3, 7, 12, 0, 0}).ToString(), "3/7/2026 12:00:00 PM");
    EXPECT_EQ(DateTime::Parse("12/18/2026 9:05:07 PM"), d);
    EXPECT_EQ(DateTime::Parse("12/18/2026"), d.Date());
    // Each text breaks one rule: nothing at all, another date order, month 13, 30 February, hour
    // 13 on a twelve-hour clock, a marker other than AM or PM, and a bare number.
    for (const char* bad : {"", "2026-12-18", "13/1/2026 1:00:00 AM", "2/30/2026",
                            "12/18/2026 13:00:00 PM", "12/18/2026 9:05:07 XM", "1766451000"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
    // One second short of two days is still one whole day, so the part day is cut off rather than
    // rounded up.
    EXPECT_EQ(WholeDaysBetween(d, d.AddDays(2).AddSeconds(-1)), 1);
}

TEST_F(TimeServiceTest, TimestampsCountUtcAndLocalWallTime) {
    TimeMgr& time = TimeMgr::Instance();
    EXPECT_EQ(time.GetTimeStampNow(true) - time.GetTimeStamp(true), 2 * kHour);
    EXPECT_EQ(time.GetTimeStamp(false), clock_.UtcMilliseconds());
    EXPECT_EQ(time.GetTimeDesc(), "12/18/2026 9:05:07 PM");
    // The second is odd here, so the clock stands at 7.5 past the minute and rounds to 8. Cutting
    // off the fraction would leave 7 and fail the check.
    clock_.SetUtcMilliseconds(clock_.UtcMilliseconds() / 1000 * 1000 + 500);  // ties to even
    EXPECT_EQ(time.GetTimeStamp(true) % 2, 0);
    EXPECT_EQ(TimeMgr::TimeSpanToDateTime(86400).ToString(), "1/2/1970 12:00:00 AM");
}

TEST_F(TimeServiceTest, DailyRefreshFiresOncePerNewDay) {
    Restart();
    TimeMgr::Instance().Init();  // fresh install: the stored date defaults to yesterday
    EXPECT_EQ(TimeMgr::Instance().DayInterval(), 1);
    TimeMgr::Instance().Update(1.0f);
    EXPECT_EQ(recorder_.daily, 1);
    // What is stored is midnight of the current day, not the moment of the refresh, so later
    // comparisons count calendar days.
    EXPECT_EQ(LocalSave::GetString(TimeMgr::LAST_DATE_TIME), "12/18/2026 12:00:00 AM");
    // The tick that brings the refresh reports zeros; the time left until midnight comes with the
    // next one.
    EXPECT_EQ(recorder_.seconds, (std::vector<std::string>{"00:00:00"}));
    TimeMgr::Instance().Update(1.0f);  // 2h54m53s to local midnight
    EXPECT_EQ(recorder_.seconds.back(), "02:54:53");

    Restart();  // the same day
    TimeMgr::Instance().Init();
    EXPECT_EQ(TimeMgr::Instance().DayInterval(), 0);
    TimeMgr::Instance().Update(1.0f);
    EXPECT_EQ(recorder_.daily, 0);

    // The stored date is 18 December and the clock now says 20 December, which gives an interval
    // of 2. The second Update checks that the first one has used up the whole gap.
    clock_.AdvanceSeconds(2 * 86400.0);  // two days later: one refresh, not two
    Restart();
    TimeMgr::Instance().Init();
    EXPECT_EQ(TimeMgr::Instance().DayInterval(), 2);
    TimeMgr::Instance().Update(1.0f);
    TimeMgr::Instance().Update(1.0f);
    EXPECT_EQ(recorder_.daily, 1);

    // This puts the clock on 15 December, behind the stored 20 December, and a negative gap must
    // not count as a new day.
    clock_.AdvanceSeconds(-5 * 86400.0);  // clock set back: nothing until the date passes again
    TimeMgr::Instance().Update(1.0f);
    EXPECT_EQ(recorder_.daily, 1);
}

TEST_F(TimeServiceTest, AnUnreadableStoredDateCountsAsAbsent) {
    LocalSave::SetString(TimeMgr::LAST_DATE_TIME, "not a date");
    Restart();
    tf::LogCapture log;
    TimeMgr::Instance().Init();
    EXPECT_EQ(log.CountAt(tf::LogLevel::Warning), 1);
    EXPECT_EQ(TimeMgr::Instance().DayInterval(), 1);
    // No Update runs in this test, yet the refresh has been sent by the time this call returns.
    EXPECT_TRUE(TimeMgr::Instance().IsDayInterval());
    EXPECT_EQ(recorder_.daily, 1);
}

TEST_F(TimeServiceTest, SecondTickDropsTheExcessAndPlayMinutesNeedIncome) {
    Restart();
    TimeMgr& time = TimeMgr::Instance();
    time.Init();
    for (int frame = 0; frame < 4; ++frame) {
        time.Update(0.6f);  // ticks at the second and fourth frame only
    }
    EXPECT_EQ(recorder_.seconds.size(), 2u);

    for (int i = 0; i < 120; ++i) {
        time.Update(1.0f);  // no income source: nothing earns, no minutes
    }
    double income = 0.0;
    // The lambda reads the local variable by reference, so changing income later changes what the
    // manager sees without setting a new source.
    time.SetIncomeSource([&income] { return income; });
    for (int i = 0; i < 120; ++i) {
        time.Update(1.0f);
    }
    EXPECT_TRUE(recorder_.missions.empty());
    income = 12.5;
    // Exactly 60 paid seconds give one minute. The 240 ticks before them had no source or a zero
    // income and must leave no part of a minute behind, or the count would be reached at another
    // tick.
    for (int i = 0; i < 60; ++i) {
        time.Update(1.0f);
    }
    EXPECT_EQ(recorder_.missions, (std::vector<std::string>{"PlayTime:1:0"}));
    EXPECT_EQ(time.CountMinute(), 1);
    EXPECT_EQ(LocalSave::GetInt(TimeMgr::COUNT_MINUTE_KEY), 1);
}

TEST_F(TimeServiceTest, PlayMinutesStopAtTheLargestCount) {
    // The saved count starts at the top of the int range, where adding one more would overflow.
    LocalSave::SetInt(TimeMgr::COUNT_MINUTE_KEY, std::numeric_limits<int>::max());
    Restart();
    TimeMgr& time = TimeMgr::Instance();
    time.Init();
    time.SetIncomeSource([] { return 1.0; });
    for (int i = 0; i < 61; ++i) {
        time.Update(1.0f);
    }
    EXPECT_EQ(time.CountMinute(), std::numeric_limits<int>::max());
    EXPECT_EQ(recorder_.missions.size(), 1u);  // the minute still counts for the missions
}

TEST_F(TimeServiceTest, CountdownsRunOnTheWallClockAndSurviveRestarts) {
    RealTimeCutdown& cd = RealTimeCutdown::Instance();
    cd.Init();
    const std::int64_t now = TimeMgr::Instance().GetTimeStampNow(true);
    EXPECT_EQ(cd.GetCutDownTime("build"), 0);
    EXPECT_TRUE(cd.IsComplete("build"));
    cd.ImmComplete("build");  // absent: nothing happens
    EXPECT_FALSE(cd.HasCutDownTime("build"));
    cd.AddCutDownTime("build", now + 100);
    cd.AddCutDownTime("ad", now + 30);
    EXPECT_EQ(cd.GetCutDownTime("build"), 100);

    // The two deltas of 0.05 add up to the 0.1 s at which the cached time is read again. The clock
    // has then moved 10.05 s, which rounds to 10, so 100 becomes 90.
    clock_.AdvanceSeconds(0.05);
    cd.m_Update(0.05f);  // the cached now moves every 0.1 s only
    clock_.AdvanceSeconds(10);
    cd.m_Update(0.05f);
    EXPECT_EQ(cd.GetCutDownTime("build"), 90);
    // The new manager after Restart can only read what is in the saved values by then.
    cd.Save();

    clock_.AdvanceSeconds(3600);  // closed for an hour
    Restart();
    // The reference cd belongs to the instance from before the restart, so the rest goes through a
    // new one.
    RealTimeCutdown& again = RealTimeCutdown::Instance();
    again.Init();
    again.Init();                                 // later calls do nothing
    // 90 seconds were left and 3600 have passed, so this is about -3510. It has to be read before
    // IsComplete, which removes a finished record when it reports it.
    EXPECT_LT(again.GetCutDownTime("build"), 0);  // passed: negative until observed
    EXPECT_TRUE(again.HasCutDownTime("ad"));
    EXPECT_TRUE(again.IsComplete("build"));
    EXPECT_FALSE(again.HasCutDownTime("build"));

    again.AddCutDownTime("gift", again.nowTime + 500);
    EXPECT_FALSE(again.IsComplete("gift"));
    again.ImmComplete("gift");
    EXPECT_TRUE(again.IsComplete("gift"));
    again.RemoveCutDownTime("ad");
    EXPECT_FALSE(again.HasCutDownTime("ad"));
}

TEST_F(TimeServiceTest, DamagedCountdownRecordsCountAsNone) {
    // Cut-off JSON, an array where an object is expected, and a value that is not a number. Each
    // costs one error and leaves an empty dictionary.
    for (const char* bad : {"{", "[1,2]", R"({"cutDownTimeDict":{"keys":["a"],"values":["x"]}})"}) {
        LocalSave::SetString(RealTimeCutdown::saveKey, bad);
        Restart();
        tf::LogCapture log;
        RealTimeCutdown::Instance().Init();
        EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 1) << bad;
        EXPECT_EQ(RealTimeCutdown::Instance().saveData.cutDownTimeDict.Count(), 0) << bad;
    }
    // Keys and values are separate lists. With three keys and two values only the two complete
    // pairs are kept.
    LocalSave::SetString(RealTimeCutdown::saveKey,
                         R"({"cutDownTimeDict":{"keys":["a","b","c"],"values":[5,6]}})");
    Restart();
    RealTimeCutdown::Instance().Init();
    EXPECT_EQ(RealTimeCutdown::Instance().saveData.cutDownTimeDict.Count(), 2);
}

TEST_F(TimeServiceTest, DelayedActionsFireOnceAndFreeTheirProxy) {
    tf::Engine engine;
    TimeDelayCtrl& delays = *TimeDelayCtrl::Instance();
    std::vector<std::string> calls;
    TimeDelayProxy* inner = nullptr;
    // Adding a delay from inside a callback must work while the controller is still ticking. The
    // new 0.5 s delay does not run in the same 0.6 s tick, so that tick's time is not charged to
    // it.
    TimeDelayProxy* outer = delays.AddDelay(1.0f, [&] {
        calls.push_back("outer");
        inner = delays.AddDelay(0.5f, [&] { calls.push_back("inner"); });
    });
    delays.Tick(0.6f);
    EXPECT_TRUE(calls.empty());
    delays.Tick(0.6f);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer"}));
    EXPECT_NE(inner, outer);  // its own proxy was still busy during the call
    EXPECT_TRUE(outer->IsFree());
    delays.Tick(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
    // Both proxies are free by now and the earlier one is handed out again, so the count stays at
    // two. This 2 s delay never comes due in the test, as the later ticks add up to only 0.4 s.
    EXPECT_EQ(delays.AddDelay(2.0f, [&] { calls.push_back("reused"); }), outer);
    EXPECT_EQ(delays.ProxyCount(), 2u);

    TimeDelayProxy* stopped = delays.AddDelay(0.1f, [&] { calls.push_back("stopped"); });
    delays.StopDelay(stopped);
    delays.Tick(0.2f);
    EXPECT_EQ(calls.size(), 2u);

    // A callback that stops its own proxy and re-arms it keeps the new action.
    TimeDelayProxy* self = nullptr;
    // AddDelay returns the proxy after the lambda has been made, so self is captured by reference
    // and is filled in by the time the callback runs.
    self = delays.AddDelay(0.1f, [&] {
        self->Stop();
        delays.AddDelay(0.1f, [&] { calls.push_back("again"); });
    });
    delays.Tick(0.1f);
    delays.Tick(0.1f);
    EXPECT_EQ(calls.back(), "again");
}

TEST_F(TimeServiceTest, ScheduledActionsRunOneAtATimeByPriority) {
    ActionSchedule& s = ActionSchedule::Instance();
    std::vector<std::string> ran;
    // Nothing is running, so AddAction calls the action before it returns. The next two have to
    // wait until this one is completed.
    s.AddAction(ActionKey::OpenOfflineWindow, 5, [&] { ran.push_back("offline"); });
    EXPECT_EQ(ran, (std::vector<std::string>{"offline"}));
    s.AddAction(ActionKey::FlyCoin, 9, [&] { ran.push_back("coin"); });
    // The lower number goes first: this one, with 1, was added after the coin's 9 but runs before
    // it.
    s.AddAction(ActionKey::OpenNewFloorWindow, 1, [&] { ran.push_back("floor"); });
    s.CompleteCurAction(ActionKey::FlyCoin);  // not the running one: ignored
    EXPECT_EQ(ran.size(), 1u);
    s.CompleteCurAction(ActionKey::OpenOfflineWindow);
    EXPECT_EQ(ran.back(), "floor");
    s.CompleteCurAction(ActionKey::OpenNewFloorWindow);
    EXPECT_EQ(ran.back(), "coin");
    s.CompleteCurAction(ActionKey::FlyCoin);
    EXPECT_FALSE(s.isRunning);
    EXPECT_EQ(s.curKey, ActionKey::None);

    // An action that completes at once hands over instead of blocking the queue.
    s.AddAction(ActionKey::FlyCoin, 1, [&] {
        ran.push_back("instant");
        s.CompleteCurAction(ActionKey::FlyCoin);
    });
    s.AddAction(ActionKey::OpenOfflineWindow, 1, [&] { ran.push_back("after"); });
    EXPECT_EQ(ran.back(), "after");
    EXPECT_TRUE(s.isRunning);
}

}  // namespace
}  // namespace game
