/*
 * Drives the engine by hand with chosen frame lengths to check how many fixed steps each frame
 * runs and in which order the hooks fire. A counting component records the fixed and per-frame
 * updates.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace {

struct FixedCounter : tf::Component {
    int fixed = 0;
    int frames = 0;
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++frames; }
};

TEST(FrameLoop, FixedStepsFollowScaledTimeWithBoundedCatchUp) {
    tf::Engine engine;
    auto* c = tf::GameObject::Create("C")->AddComponent<FixedCounter>();
    for (int i = 0; i < 50; ++i) {
        engine.Step(0.01);  // 0.5 s → 25 fixed steps
    }
    EXPECT_EQ(c->fixed, 25);
    EXPECT_EQ(c->frames, 50);
    EXPECT_NEAR(tf::Time::time(), 0.5, 1e-9);

    tf::Time::SetTimeScale(2.0f);
    engine.Step(0.1);  // 0.2 s scaled → 10 steps, within the catch-up bound of 8? No: capped
    EXPECT_EQ(c->fixed, 25 + 8);
    // The frame's delta keeps the full 0.2 s although the fixed steps were capped.
    EXPECT_NEAR(tf::Time::deltaTime(), 0.2f, 1e-6);
    EXPECT_NEAR(tf::Time::unscaledDeltaTime(), 0.1f, 1e-6);

    tf::Time::SetTimeScale(0.0f);
    engine.Step(0.5);
    EXPECT_EQ(c->fixed, 33);  // paused time runs no fixed steps
    // 50 + 1 + 1: the paused frame counts too.
    EXPECT_EQ(tf::Time::frameCount(), 52);
}

TEST(FrameLoop, HooksRunInPhaseAndOrder) {
    tf::Engine engine;
    std::vector<int> order;
    // Registered out of order on purpose, so that only phase and then the order number can produce
    // 0, 1, 2, 3.
    engine.AddHook(tf::FramePhase::FrameEnd, [&] { order.push_back(3); });
    engine.AddHook(
        tf::FramePhase::AfterUpdate, [&] { order.push_back(2); }, 5);
    const int early = engine.AddHook(
        tf::FramePhase::AfterUpdate, [&] { order.push_back(1); }, -5);
    engine.AddHook(tf::FramePhase::FixedStep, [&] { order.push_back(0); });
    engine.Step(0.02);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    engine.RemoveHook(early);
    order.clear();
    // A frame of no length runs no fixed step, so 0 is missing, while the per-frame phases still
    // run.
    engine.Step(0.0);
    EXPECT_EQ(order, (std::vector<int>{2, 3}));
}

}  // namespace
