#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/BroadcastCallBack.h"
#include "game/core/DateTime.h"
#include "game/core/LocalSave.h"
#include "game/economy/BoostTimer.h"
#include "game/economy/BuildCountdowns.h"
#include "game/economy/ClockGuard.h"
#include "game/economy/TimeMgr.h"
#include "tests/unit/game/economy/EconomyFixture.h"

namespace economy_test {
namespace {

constexpr std::int64_t kDay = 86'400;
constexpr std::int64_t kMs = 1000;

// The time line on its own: (saved mark, wall clock, steady clock) in, the game's now out.
TEST(ClockGuardTest, NeverBackwardsNeverTwiceAndAFarFutureMarkIsTakenAsNow) {
    const std::int64_t w = 1'800'000'000 * kMs;
    struct Case {
        const char* name;
        std::int64_t saved;
        std::vector<std::pair<std::int64_t, std::int64_t>> reads;  // wall, steady
        std::vector<std::int64_t> expected;
        std::int64_t movedBack = 0;
    };
    const Case cases[] = {
        {"fresh save", 0, {{w, 0}, {w + 500, 500}}, {w, w + 500}},
        {"absence", w, {{w + 3600 * kMs, 0}}, {w + 3600 * kMs}},
        {"clock set back: resumes at the mark and runs on the steady clock",
         w,
         {{w - kDay * kMs, 0}, {w - kDay * kMs + 10 * kMs, 10 * kMs}},
         {w, w + 10 * kMs}},
        {"clock set back while running",
         0,
         {{w, 0}, {w - 3600 * kMs, 5 * kMs}, {w - 3600 * kMs, 9 * kMs}},
         {w, w + 5 * kMs, w + 9 * kMs}},
        {"clock set forward while running counts like an absence",
         0,
         {{w, 0}, {w + 600 * kMs, 1 * kMs}},
         {w, w + 600 * kMs}},
        {"a mark years ahead is taken as now",
         w + 74 * 365 * kDay * kMs,
         {{w, 0}, {w + kMs, kMs}},
         {w, w + kMs},
         74 * 365 * kDay * kMs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::ClockGuard guard;
        EXPECT_EQ(guard.Start(c.saved, c.reads.front().first, c.reads.front().second), c.movedBack);
        std::vector<std::int64_t> got;
        for (const auto& [wall, steady] : c.reads) {
            got.push_back(guard.Now(wall, steady));
        }
        EXPECT_EQ(got, c.expected);
    }
}

class ClockRulesTest : public EconomyFixture {
  protected:
    // Quits as the game does, lets `whileClosed` change the clock, and starts again (the time
    // service first, as at boot).
    template <class F>
    void Relaunch(F whileClosed) {
        for (const game::boot::PauseStep& step : game::boot::OfflineClock()) {
            step.run(true);
        }
        game::Launch::SaveData();
        game::ResetAllSingletons();
        whileClosed();
        Boot();
    }
    void RelaunchAt(std::int64_t seconds) {
        Relaunch([&] { SetClock(seconds); });
    }
    // The start of play counts the absence; the OffTime it logged.
    std::int64_t Return() {
        game::OfflineMgr::Instance().OnPause(false);
        for (auto it = log_.Lines().rbegin(); it != log_.Lines().rend(); ++it) {
            if (it->text.starts_with("OffTime :")) {
                return std::stoll(it->text.substr(9));
            }
        }
        return -1;
    }
    void SetClock(std::int64_t seconds) { clock_.SetUtcMilliseconds(seconds * kMs); }
};

// Setting the clock back and forward again pays only the time that really passed, once.
TEST_F(ClockRulesTest, ClockBackAndForwardNeverPaysAnAbsenceTwice) {
    Boot();
    Return();
    AdvanceSeconds(30);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const std::int64_t real = kStart + 30 + round * 100;
        RelaunchAt(real - kDay);  // back a day
        EXPECT_EQ(Return(), 0);
        RelaunchAt(real + 100);  // right again, 100 s later
        EXPECT_EQ(Return(), 100);
    }
}

// The periodic flush keeps the leave stamp current: a kill pays at most one interval.
TEST_F(ClockRulesTest, AKilledGameIsPaidOnlyTheTimeSinceTheLastPeriodicStamp) {
    Boot();
    Return();
    AdvanceSeconds(20);
    game::OfflineMgr::Instance().KeepLeaveStamp();
    game::TimeMgr::Instance().SaveClockMark();
    AdvanceSeconds(3);
    // Killed: no quit, no save point; the next start reads what the last flush wrote.
    game::ResetAllSingletons();
    AdvanceSeconds(10);
    Boot();
    EXPECT_EQ(Return(), 13);
}

// Before the return is counted, the stamp still measures the absence: no periodic refresh.
TEST_F(ClockRulesTest, ThePeriodicStampWaitsForTheReturnToBeCounted) {
    Boot();
    Return();
    Relaunch([&] { AdvanceSeconds(120); });
    game::OfflineMgr::Instance().KeepLeaveStamp();  // a flush during start-up
    EXPECT_EQ(Return(), 120);
}

TEST_F(ClockRulesTest, BoostsNeitherStretchNorComeBackWithTheClockSetBack) {
    Boot();
    auto& boosts = game::BoostMgr::Instance();
    boosts.AddTime(game::BoostType::Boost_x2, 600);
    SetClock(kStart - 3 * 3600);  // three hours back, while playing
    boosts.Update(1.0f);
    EXPECT_EQ(boosts.GetTimer(game::BoostType::Boost_x2)->OffestTime, 600);
    AdvanceSeconds(601);  // ten minutes of play on the steady clock
    boosts.Update(1.0f);
    EXPECT_EQ(boosts.GetTotalMul(), 1.0f);
    RelaunchAt(kStart);  // the boost's own time again
    EXPECT_EQ(game::BoostMgr::Instance().GetTotalMul(), 1.0f);
    EXPECT_EQ(game::BoostMgr::Instance().GetTimer(game::BoostType::Boost_x2)->OffestTime, 0);
}

TEST_F(ClockRulesTest, BuildsDoNotStretchWithTheClockSetBack) {
    Boot();
    game::BuildCountdowns::Start("Floor_Build_3", 300);
    RelaunchAt(kStart - kDay);
    EXPECT_EQ(game::BuildCountdowns::Remaining("Floor_Build_3"), 300);
    AdvanceSeconds(300);
    EXPECT_TRUE(game::BuildCountdowns::IsComplete("Floor_Build_3"));
}

// After one start with the clock decades ahead, the game is not frozen until that date: the
// mark, the leave stamp, the daily date and pending countdowns come back to today's time.
TEST_F(ClockRulesTest, AStartFarInTheFutureDoesNotBlockTheGameOnceTheClockIsRight) {
    const std::int64_t future = kStart + 74 * 365 * kDay;
    SetClock(future);
    Boot();
    game::TimeMgr::Instance().IsDayInterval();
    Return();
    game::BuildCountdowns::Start("Floor_Build_4", 600);
    RelaunchAt(kStart);
    EXPECT_TRUE(log_.Contains("days ahead of the clock; taking the clock's time"));
    EXPECT_TRUE(log_.Contains("is in the future; taking today"));
    EXPECT_EQ(game::BuildCountdowns::Remaining("Floor_Build_4"), 600);
    EXPECT_EQ(Return(), 0);
    Relaunch([&] { AdvanceSeconds(100); });
    EXPECT_EQ(Return(), 100);
    // The daily refresh comes at the next midnight.
    int daily = 0;
    struct Counter {
        int* n;
        void On(game::MsgArgs) { ++*n; }
    } counter{&daily};
    game::Send::RegisterMsg(game::SendType::RefreshDaily,
                            game::BroadcastCallBack::Bind<&Counter::On>(&counter));
    EXPECT_FALSE(game::TimeMgr::Instance().IsDayInterval());
    AdvanceSeconds(kDay);
    EXPECT_TRUE(game::TimeMgr::Instance().IsDayInterval());
    EXPECT_EQ(daily, 1);
}

// A day forward, back, forward again: the refresh of that day comes once.
TEST_F(ClockRulesTest, TheDailyRefreshIsNotRepeatedByClockChanges) {
    Boot();
    game::TimeMgr::Instance().IsDayInterval();  // fresh install: today's refresh
    int refreshes = 0;
    for (const std::int64_t at : {kStart + kDay, kStart, kStart + kDay + 60}) {
        RelaunchAt(at);
        refreshes += game::TimeMgr::Instance().IsDayInterval() ? 1 : 0;
    }
    EXPECT_EQ(refreshes, 1);
}

}  // namespace
}  // namespace economy_test
