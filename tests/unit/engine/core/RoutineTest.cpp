/*
 * Checks how coroutines owned by a component are started, resumed by engine frames, chained,
 * stopped and ended by an exception. The fixture supplies an engine and a host component; the
 * routines write to a shared log or counter, and Frames moves time on in steps of 0.1 s.
 * StartCoroutine runs the body up to its first wait before returning, so the log already has an
 * entry before any frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace {

struct Host : tf::Component {};

class RoutineTest : public ::testing::Test {
  protected:
    tf::Engine engine;
    Host* host = tf::GameObject::Create("Host")->AddComponent<Host>();
    std::vector<std::string> log;
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) {
            engine.Step(dt);
        }
    }
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenOncePerFrame) {
    // The lambda is kept in a local because a coroutine reads its captures through the lambda
    // object; called on a temporary, it would resume with a dangling one.
    auto r = [this]() -> tf::Routine {
        log.push_back("a");
        co_await tf::NextFrame{};
        log.push_back("b");
        co_await tf::NextFrame{};
        log.push_back("c");
    };
    host->StartCoroutine(r());
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    Frames(1);
    EXPECT_EQ(log.size(), 2u);
    Frames(5);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(engine.routines().RunningCount(), 0);
}

TEST_F(RoutineTest, ScaledAndUnscaledWaits) {
    bool scaledDone = false, realDone = false;
    auto scaled = [&]() -> tf::Routine {
        co_await tf::WaitForSeconds{1.0};
        scaledDone = true;
    };
    auto real = [&]() -> tf::Routine {
        co_await tf::WaitForSecondsRealtime{1.0};
        realDone = true;
    };
    host->StartCoroutine(scaled());
    host->StartCoroutine(real());
    tf::Time::SetTimeScale(0.0f);
    // 11 frames make 1.1 s, a frame more than the wait, so rounding in the sum cannot leave it
    // just short.
    Frames(11);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(scaledDone);
    tf::Time::SetTimeScale(1.0f);
    Frames(11);
    EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, WaitForAnotherRoutineStopByHandleAndNameAndOwnerDeactivation) {
    auto inner = [&]() -> tf::Routine {
        co_await tf::WaitForSeconds{0.25};
        log.push_back("inner");
    };
    auto outer = [&]() -> tf::Routine {
        // Suspends until the inner routine has ended; its 0.25 s are over well within the five
        // frames below, so "inner" is logged first.
        co_await host->StartCoroutine(inner());
        log.push_back("outer");
    };
    host->StartCoroutine(outer());
    Frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer"}));

    // The tag is taken by value, so it lives in the coroutine's own frame for as long as the
    // routine does.
    auto forever = [&](std::string tag) -> tf::Routine {
        for (;;) {
            log.push_back(tag);
            co_await tf::NextFrame{};
        }
    };
    log.clear();
    auto h = host->StartCoroutine(forever("h"));
    host->StartCoroutine(forever("n"), "named");
    host->StopCoroutine(h);
    host->StopCoroutine("named");
    Frames(2);
    // One entry each from the immediate start; both were stopped before a frame could add a
    // second.
    EXPECT_EQ(log, (std::vector<std::string>{"h", "n"}));

    host->StartCoroutine(forever("d"));
    host->gameObject().SetActive(false);  // deactivation stops the object's routines
    EXPECT_EQ(engine.routines().RunningCount(), 0);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEndsWithoutHurtingOthers) {
    tf::LogCapture capture;
    auto bad = [&]() -> tf::Routine {
        co_await tf::NextFrame{};
        throw std::runtime_error("boom");
    };
    int ticks = 0;
    auto good = [&]() -> tf::Routine {
        for (;;) {
            ++ticks;
            co_await tf::NextFrame{};
        }
    };
    host->StartCoroutine(bad(), "bad");
    host->StartCoroutine(good());
    Frames(3);
    EXPECT_TRUE(capture.Contains("routine 'bad' failed: boom"));
    // One tick at the start and one for each of the three frames, including the one in which the
    // other routine threw.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(engine.routines().RunningCount(), 1);
}

}  // namespace
