/*
 * Checks easing curves and tweens that change transforms or plain values as the engine steps. A
 * tween is created by a DO function, configured by chained calls, and then advanced by
 * Engine::Step, which the fixture's Run repeats in small fixed steps. The tests read the target
 * halfway and after the end, and use counters or event lists captured by reference to see which
 * callbacks fired and in what order. Expected values mostly come from linear easing, where elapsed
 * time translates directly into progress.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace {

using tf::Ease;

TEST(Ease, PennerCurvesAtKnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Values follow from the formulas: InOutQuad at 0.25 is 2 * 0.0625 = 0.125. The Back curves
    // leave the 0 to 1 range on purpose, below 0 on the way in and above 1 on the way out, so
    // results must not be clamped.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutCirc, 0.5f, 0.8660254f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(tf::EaseValue(c.ease, c.t), c.expected, 1e-5f) << tf::EaseName(c.ease);
    }
    // Walks the enum by number, relying on its values being contiguous from 0 to InOutBounce. A
    // curve declared after InOutBounce would not be reached, so the bound has to move with the
    // enum.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(tf::EaseValue(ease, 0.0f), 0.0f, 1e-6f) << tf::EaseName(ease);
        EXPECT_NEAR(tf::EaseValue(ease, 1.0f), 1.0f, 1e-6f) << tf::EaseName(ease);
    }
}

class TweenTest : public ::testing::Test {
  protected:
    // Members are initialised in declaration order: the engine first, then the object, then the
    // reference to its transform. Reordering them would create the object without an engine or
    // bind t to an unset pointer.
    tf::Engine engine;
    tf::GameObject* go = tf::GameObject::Create("Mover");
    tf::Transform& t = go->transform();
    void Run(float seconds, float dt = 0.02f) {
        // The small slack absorbs float error in the running sum. One second at 0.02 is 50 steps;
        // without the slack, a sum just under 1 could add a 51st.
        for (float s = 0; s < seconds - 1e-4f; s += dt) {
            engine.Step(dt);
        }
    }
};

TEST_F(TweenTest, MoveStartsFromTheValueAtStartAndCompletesOnce) {
    int completes = 0;
    tf::DOMove(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] {
        ++completes;
    });
    t.SetPosition({2, 0, 0});  // moved before the delay ends: the tween starts from here
    Run(1.0f);
    // Of the one second, 0.5 is delay and 0.5 is half of the move, so x is halfway from 2 to 10. A
    // start value taken at creation would give 5 instead.
    EXPECT_NEAR(t.position().x, 6.0f, 0.05f);
    Run(1.0f);
    // The second run goes past the end at 1.5 seconds. The value rests on the target, the callback
    // is not repeated on later steps, and the manager has let the tween go.
    EXPECT_FLOAT_EQ(t.position().x, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(engine.tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, UnscaledTweensRunWhenTimeIsStoppedAndGlobalScaleSpeedsAll) {
    auto* other = tf::GameObject::Create("Other");
    tf::DOLocalMove(t, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    tf::DOLocalMove(other->transform(), {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    // With time stopped, the tween marked by SetUpdate(true) still covers half its way in 0.5
    // seconds, while the other does not leave 0.
    tf::Time::SetTimeScale(0.0f);
    Run(0.5f);
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(other->transform().localPosition().x, 0.0f);
    tf::Time::SetTimeScale(1.0f);
    tf::SetTweenGlobalTimeScale(2.0f);
    Run(0.2f);
    // Normal time is back and tweens run at double speed, so 0.2 seconds count as 0.4 of the one
    // second move.
    EXPECT_NEAR(other->transform().localPosition().x, 0.4f, 1e-3f);
}

TEST_F(TweenTest, SequenceRunsItsPartsAndCallbacksInTimeOrder) {
    std::vector<std::string> events;
    auto* b = tf::GameObject::Create("B");
    tf::Tween seq = tf::DOSequence();
    // Append starts at the current end and Join beside the previous part. Scale and B's move fill
    // 0 to 0.5, the callback sits at 0.5, the gap lasts to 0.7 and the last move to 1.0.
    // InsertCallback uses an absolute time and adds no length.
    seq.Append(tf::DOScale(t, 2.0f, 0.5f).OnComplete([&] { events.push_back("scaled"); }))
        .Join(tf::DOMove(b->transform(), {0, 1, 0}, 0.5f))
        .AppendCallback([&] { events.push_back("after scale"); })
        .AppendInterval(0.2f)
        .Append(tf::DOMove(t, {0, 0, 5}, 0.3f).OnComplete([&] { events.push_back("moved"); }))
        .InsertCallback(0.1f, [&] { events.push_back("early"); })
        .OnComplete([&] { events.push_back("done"); });
    EXPECT_NEAR(seq.Duration(), 1.0f, 1e-5f);
    Run(2.0f, 0.05f);
    // "scaled" and "after scale" both fall at 0.5, so this order also fixes the tie: a part's
    // completion fires before the callback appended after it.
    EXPECT_EQ(events,
              (std::vector<std::string>{"early", "scaled", "after scale", "moved", "done"}));
    EXPECT_FLOAT_EQ(t.localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(b->transform().position().y, 1.0f);
    EXPECT_FLOAT_EQ(t.position().z, 5.0f);

    // A big jump still fires everything in order.
    events.clear();
    seq = tf::DOSequence();
    seq.AppendCallback([&] { events.push_back("a"); })
        .AppendInterval(0.1f)
        .AppendCallback([&] { events.push_back("b"); })
        .Append(tf::DOScale(t, 1.0f, 0.1f).OnComplete([&] { events.push_back("c"); }));
    // One step longer than the whole 0.2 second timeline crosses the callbacks at 0 and 0.1 and
    // the scale's end at 0.2 together.
    engine.Step(0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(TweenTest, LoopsYoyoRestartAndIncremental) {
    float v = 0;
    int steps = 0;
    tf::DOValue([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(3, tf::LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; });
    Run(1.5f);
    EXPECT_NEAR(v, 0.5f, 1e-3f);  // on the way back
    Run(1.5f);
    EXPECT_NEAR(v, 1.0f, 1e-4f);  // three legs end at the far end
    // Three legs give two step callbacks: they mark the turns between legs, and the final end is
    // not counted as a step.
    EXPECT_EQ(steps, 2);

    float w = 0;
    tf::DOValue([&] { return w; }, [&](float x) { w = x; }, 2.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(2, tf::LoopType::Incremental);
    Run(2.0f);
    // Each incremental loop starts where the last one stopped, so the value goes from 0 to 2 and
    // then to 4.
    EXPECT_NEAR(w, 4.0f, 1e-4f);
}

TEST_F(TweenTest, KillWithAndWithoutCompletingAndTargetDestruction) {
    int completes = 0;
    auto a =
        tf::DOLocalMove(t, {4, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Run(0.5f);
    // A plain Kill leaves the value where it was, halfway at 2, and does not report completion.
    a.Kill();
    EXPECT_NEAR(t.localPosition().x, 2.0f, 0.05f);
    EXPECT_EQ(completes, 0);
    auto b = tf::DOLocalMove(t, {8, 0, 0}, 1.0f).OnComplete([&] { ++completes; });
    // Killing with true jumps to the end value even though no step has run, and fires the
    // completion callback, which brings the counter to 1.
    b.Kill(true);
    EXPECT_FLOAT_EQ(t.localPosition().x, 8.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(b.IsActive());
    b.SetEase(Ease::InBack);  // a dead handle is harmless

    tf::DOScale(t, 3.0f, 1.0f);
    tf::DORotate(t, {0, 90, 0}, 1.0f);
    // The count of two covers just the scale and the rotation, so the tweens killed above no
    // longer belong to the object.
    EXPECT_EQ(tf::KillTweens(go), 2);
    tf::DOScale(t, 3.0f, 1.0f);
    // After this the test reads the manager alone, since go and t refer to the destroyed object.
    // The running scale must vanish with its target.
    tf::Destroy(go);
    Run(0.1f);
    EXPECT_EQ(engine.tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, CatmullRomPathPassesThroughPointsAtConstantSpeedFacingAhead) {
    const std::vector<glm::vec3> pts = {{10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    bool passedCorner = false;
    // The path starts at the object's own position, so the origin and the three points make three
    // segments. The middle of the second has x = (-0 + 9 * 10 + 9 * 10 - 0) / 16 = 11.25.
    tf::DOPath(t, pts, 3.0f, {tf::PathType::CatmullRom, 20, false, 0.01f})
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            // At 150 steps for at least 30 units, each step covers 0.2 or more, so no sample need
            // hit the point exactly. The radius is wide enough to catch the nearest one.
            if (glm::length(t.position() - glm::vec3(10, 0, 0)) < 0.2f) {
                passedCorner = true;
            }
        });
    Run(1.5f);
    // Half the time is half the path: by symmetry, the middle of the second segment, where the
    // curve bulges out past the corner line (x = 11.25 for a uniform Catmull-Rom).
    EXPECT_NEAR(t.position().x, 11.25f, 0.1f);
    EXPECT_NEAR(t.position().z, 5.0f, 0.3f);
    EXPECT_GT(t.forward().z, 0.9f);  // heading along +z here
    Run(1.6f);
    EXPECT_TRUE(passedCorner);
    EXPECT_NEAR(t.position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(t.position().z, 10.0f, 1e-3f);
}

TEST_F(TweenTest, SpeedBasedDurationAndDelayedCall) {
    // With SetSpeedBased the 3.0 is a speed, so 6 units take 2 seconds and one second reaches z =
    // 3. Read as a duration it would reach 2.
    tf::DOMove(t, {0, 0, 6}, 3.0f).SetSpeedBased().SetEase(Ease::Linear);  // 3 units per second
    bool called = false;
    tf::DODelayedCall(1.0f, [&] { called = true; });
    Run(1.0f);
    EXPECT_NEAR(t.position().z, 3.0f, 0.05f);
    EXPECT_TRUE(called);
}

}  // namespace
