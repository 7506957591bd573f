/*
 * Drives a TrailRenderer through small simulated frames and checks the band of points it leaves
 * behind a moving object. The fixture tests build a configured trail through Make, then move it
 * and read back the point count and the vertices, which run from the object at the front to the
 * oldest point at the back. Most tests call Simulate directly through Move, while one goes through
 * Engine::Step to check when recording happens within a frame. The last test loads the component
 * from JSON and compares its fields on an instance and on a copy of that instance.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <glm/geometric.hpp>

#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/GameObject.h"

namespace tf {
namespace {

// Seconds per simulated frame, so 50 frames make one second; the expected ages and point counts
// below depend on it.
constexpr float kFrame = 0.02f;

class TrailRendererTest : public ::testing::Test {
  protected:
    // The object stays inactive while the component is added and configured, so the trail is first
    // activated with the test's settings already in place.
    TrailRenderer* Make(const std::function<void(TrailRenderer&)>& configure) {
        GameObject* go = GameObject::Create("FX_Trail");
        go->SetActive(false);
        auto* trail = go->AddComponent<TrailRenderer>();
        configure(*trail);
        go->SetActive(true);
        return trail;
    }
    // Moves the object by `step` each frame for `frames` frames.
    static void Move(TrailRenderer& trail, glm::vec3 step, int frames) {
        // The position changes before Simulate, so a trail starting at x = 0 with a step of 1
        // records its first point at 1, not at 0.
        for (int i = 0; i < frames; ++i) {
            Transform& t = trail.transform();
            t.SetPosition(t.position() + step);
            trail.Simulate(kFrame);
        }
    }
    Engine engine;
};

TEST_F(TrailRendererTest, PointsExpireAfterTheirTime) {
    TrailRenderer* trail = Make([](TrailRenderer& t) {
        t.time = 0.5f;
        t.minVertexDistance = 0.1f;
    });
    Move(*trail, {1, 0, 0}, 50);  // 1 s of travel: only the last 0.5 s is kept
    // Points lie at x = 1 to 50, and the one at x has age (50 - x) * 0.02 s. The 0.5 s limit falls
    // at x = 25, leaving about 25 points; the margin allows for rounding at that limit.
    EXPECT_GE(trail->pointCount(), 24);
    EXPECT_LE(trail->pointCount(), 26);
    EXPECT_NEAR(trail->vertices().back().position.x, 25.0f, 1.5f);

    trail->emitting = false;
    Move(*trail, {0, 0, 0}, 20);  // 0.4 s later the oldest 0.4 s are gone too
    EXPECT_LE(trail->pointCount(), 6);
    Move(*trail, {0, 0, 0}, 10);
    EXPECT_EQ(trail->pointCount(), 0);
    EXPECT_TRUE(trail->vertices().empty());
}

TEST_F(TrailRendererTest, MinVertexDistanceThinsThePoints) {
    struct Case {
        float minDistance;
        float stepPerFrame;
        int frames;
        int expected;
    };
    // With a minimum of 0.1 and steps of 0.06, a point is due every second frame (0.12), giving 10
    // in 20 frames. With 1.0 and 0.3 it is every fourth frame (1.2), giving 3 in 12.
    for (const Case& c : {Case{0.1f, 0.06f, 20, 10}, Case{0.1f, 0.2f, 10, 10},
                          Case{1.0f, 0.3f, 12, 3}, Case{0.5f, 0.0f, 10, 1}}) {
        TrailRenderer* trail = Make([&](TrailRenderer& t) {
            t.time = 100.0f;
            t.minVertexDistance = c.minDistance;
        });
        trail->Simulate(kFrame);  // the first point, where it starts
        Move(*trail, {c.stepPerFrame, 0, 0}, c.frames);
        // Moving cases add the starting point to their count; for the still case that point is
        // already the expected 1.
        EXPECT_EQ(trail->pointCount(), c.expected + (c.stepPerFrame > 0 ? 1 : 0))
            << "min " << c.minDistance << " step " << c.stepPerFrame;
        // The band always reaches the object itself.
        EXPECT_NEAR(trail->vertices().front().position.x, c.stepPerFrame * c.frames, 1e-4f);
    }
}

TEST_F(TrailRendererTest, ClearAndReEnableForgetTheOldPlace) {
    TrailRenderer* trail = Make([](TrailRenderer& t) {
        t.time = 1.0f;
        t.minVertexDistance = 0.1f;
    });
    Move(*trail, {1, 0, 0}, 10);
    ASSERT_GT(trail->pointCount(), 5);

    // Taken from the pool and shown far away: Clear, then the first frame starts afresh.
    trail->transform().SetPosition({500, 0, 0});
    trail->Clear();
    Move(*trail, {1, 0, 0}, 3);
    for (const TrailVertex& v : trail->vertices()) {
        EXPECT_GE(v.position.x, 500.0f);
    }

    // No Clear this time: switching the object off and on has to drop the points near x = 500 by
    // itself. Moving towards negative x keeps the new points below -300, so a leftover one would
    // fail the check.
    trail->gameObject().SetActive(false);
    trail->transform().SetPosition({-300, 0, 0});
    trail->gameObject().SetActive(true);
    Move(*trail, {-1, 0, 0}, 3);
    for (const TrailVertex& v : trail->vertices()) {
        EXPECT_LE(v.position.x, -300.0f);
    }
}

TEST_F(TrailRendererTest, WidthAndColourRunFromTheObjectToTheOldestPoint) {
    TrailRenderer* trail = Make([](TrailRenderer& t) {
        t.time = 1.0f;
        t.minVertexDistance = 0.0f;
        t.startWidth = 2.0f;
        t.endWidth = 0.0f;
        t.startColor = glm::vec4(1, 1, 1, 1);
        t.endColor = glm::vec4(1, 1, 1, 0);
    });
    Move(*trail, {1, 0, 0}, 25);  // the oldest point is 0.48 s old
    const auto verts = trail->vertices();
    EXPECT_FLOAT_EQ(verts.front().width, 2.0f);
    // The first point is recorded on frame 1 and ages for 24 more frames, 0.48 s of a 1 s life.
    // Width therefore falls from 2 to 1.04, and alpha from 1 to 0.52.
    EXPECT_NEAR(verts.back().width, 2.0f * (1.0f - 0.48f), 0.01f);
    EXPECT_NEAR(verts.back().color.w, 0.52f, 0.01f);

    trail->colorGradient.keys = {{0.0f, glm::vec4(1, 0, 0, 1)}, {1.0f, glm::vec4(0, 0, 1, 1)}};
    // A zero-length step lets the new gradient show without ageing the points. The front vertex
    // has age 0 and must take the red key, which the white start colour alone could not produce.
    trail->Simulate(0.0f);
    EXPECT_EQ(trail->vertices().front().color, glm::vec4(1, 0, 0, 1));
}

TEST_F(TrailRendererTest, AFullRingDropsTheOldestPoints) {
    TrailRenderer* trail = Make([](TrailRenderer& t) {
        t.time = 100.0f;
        t.minVertexDistance = 0.0f;
        t.maxPoints = 4;
    });
    Move(*trail, {1, 0, 0}, 10);
    EXPECT_EQ(trail->pointCount(), 4);
    const auto verts = trail->vertices();
    ASSERT_EQ(verts.size(), 4u);
    // Ten moves record x = 1 to 10; with room for four, 7 to 10 remain, newest first.
    EXPECT_FLOAT_EQ(verts.front().position.x, 10.0f);
    EXPECT_FLOAT_EQ(verts.back().position.x, 7.0f);
}

TEST_F(TrailRendererTest, RecordsOnceAFrameAfterTheObjectHasMoved) {
    TrailRenderer* trail = Make([](TrailRenderer& t) {
        t.time = 10.0f;
        // With no minimum distance, spacing cannot hide a surplus recording within one frame.
        t.minVertexDistance = 0.0f;
    });
    for (int i = 1; i <= 5; ++i) {
        trail->transform().SetPosition({static_cast<float>(i), 0, 0});
        engine.Step(kFrame);
    }
    EXPECT_EQ(trail->pointCount(), 5);
    // A trail recorded before the move would lag one frame behind and show 4 here.
    EXPECT_FLOAT_EQ(trail->vertices().front().position.x, 5.0f);
}

TEST(TrailContentTest, EveryFieldLoads) {
    Engine engine;
    nlohmann::json file = nlohmann::json::parse(R"({"name": "FX_Trail", "components": [
        {"type": "TrailRenderer", "time": 0.3, "minVertexDistance": 0.25, "startWidth": 0.9,
         "endWidth": 0.1, "startColor": "#FFF3D6CC", "endColor": "#FFF3D600",
         "colorGradient": [{"time": 0, "color": "#FFFFFF"}], "emitting": false,
         "unscaledTime": true, "maxPoints": 32, "texture": "Atlas/UI/glow",
         "blendMode": "additive"}]})");
    // Clearing first makes Load ask the source below instead of reusing an earlier result.
    PrefabLibrary::Instance().ClearCache();
    PrefabLibrary::Instance().SetSource([&](std::string_view) { return &file; });
    auto prefab = PrefabLibrary::Instance().Load("Prefab/Trail");
    // The source lambda refers to the local JSON, so it must be removed before that goes out of
    // scope.
    PrefabLibrary::Instance().SetSource(nullptr);
    PrefabLibrary::Instance().ClearCache();
    ASSERT_NE(prefab, nullptr);
    GameObject* go = Instantiate(*prefab);
    // The second object is cloned from the first, so a field that loads but is not copied fails
    // here too.
    for (GameObject* obj : {go, Instantiate(*go)}) {
        const auto* t = obj->GetComponent<TrailRenderer>();
        ASSERT_NE(t, nullptr);
        EXPECT_FLOAT_EQ(t->time, 0.3f);
        EXPECT_FLOAT_EQ(t->minVertexDistance, 0.25f);
        EXPECT_FLOAT_EQ(t->startWidth, 0.9f);
        EXPECT_FLOAT_EQ(t->endWidth, 0.1f);
        // The last two hex digits are alpha: CC is 204 / 255 = 0.8, and the end colour's 00 is 0.
        EXPECT_NEAR(t->startColor.w, 0xCC / 255.0f, 1e-6f);
        EXPECT_FLOAT_EQ(t->endColor.w, 0.0f);
        EXPECT_EQ(t->colorGradient.keys.size(), 1u);
        EXPECT_FALSE(t->emitting);
        EXPECT_TRUE(t->unscaledTime);
        EXPECT_EQ(t->maxPoints, 32);
        EXPECT_EQ(t->texture, "Atlas/UI/glow");
        EXPECT_EQ(t->blendMode, ParticleBlendMode::Additive);
    }
}

}  // namespace
}  // namespace tf
