/*
 * Loads the effect prefabs from the real content and plays them frame by frame, as a guard against
 * content that logs problems, overflows its particle limit or outlives its time in the pool. Spawn
 * loads and instantiates a prefab and fails on any log line; the tests then step the effect by
 * hand with Simulate instead of running engine frames. The table of effects also states which ones
 * loop, as that decides how each must end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/GameObject.h"

namespace tf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct ShippedEffect {
    const char* path;
    bool looping;
};

// The shipped effects: the pooled ones the game plays by name, and the ones built into other
// prefabs (docs/particles.md).
const std::vector<ShippedEffect> kEffects = {
    {"Prefab/Particles/FX_Smoke", false},
    {"Prefab/Particles/FX_ConfettiExplosion", false},
    {"Prefab/Particles/WaterGeysir", false},
    {"Prefab/Particles/FX_Upgrade", false},
    {"Prefab/Particles/FX_CompressExplosion", false},
    {"Prefab/Effect/digFX", true},
    {"Prefab/Effect/FXWaterdrops", true},
    {"Prefab/Effect/CollectFx", false},
};

class EffectPrefabsTest : public ::testing::Test {
  protected:
    // The library is a singleton; an empty cache makes each test load its prefabs anew, so that
    // loading messages appear again.
    void SetUp() override { PrefabLibrary::Instance().ClearCache(); }
    void TearDown() override { PrefabLibrary::Instance().ClearCache(); }

    GameObject* Spawn(const char* path) {
        LogCapture log;
        auto prefab = PrefabLibrary::Instance().Load(path);
        EXPECT_NE(prefab, nullptr) << path;
        GameObject* go = prefab ? Instantiate(*prefab) : nullptr;
        // The text after << is evaluated only on failure, so front() is not called on an empty
        // list.
        EXPECT_TRUE(log.Lines().empty()) << path << ": " << log.Lines().front().text;
        return go;
    }
    static std::vector<ParticleSystem*> Systems(GameObject& root) {
        std::vector<ParticleSystem*> out;
        root.GetComponentsInChildren<ParticleSystem>(out);
        return out;
    }
    Engine engine;
};

TEST_F(EffectPrefabsTest, EachEffectPlaysWithinItsRoomAndEndsWhenThePoolTakesItBack) {
    for (const ShippedEffect& e : kEffects) {
        GameObject* go = Spawn(e.path);
        ASSERT_NE(go, nullptr) << e.path;
        auto* root = go->GetComponent<ParticleSystem>();
        ASSERT_NE(root, nullptr) << e.path << ": the particle system sits on the root";
        EXPECT_EQ(root->looping, e.looping) << e.path;
        const auto systems = Systems(*go);

        // Clears whatever playing on awake may have begun, so that the run is measured from time
        // zero.
        root->Stop(true, true);
        root->Play();
        // The pool gives a one-shot effect back after its main duration and longest start
        // lifetime; everything below it must be over by then.
        const float wait = e.looping ? 5.0f : root->duration + root->startLifetime.Largest();
        int peak = 0;
        for (float t = 0.0f; t < wait; t += kFrame) {
            // Steps the child systems along with the root, so one call moves the whole effect.
            root->Simulate(kFrame, true);
            int live = 0;
            for (ParticleSystem* ps : systems) {
                // Strictly less: a full system may already have dropped particles, which the count
                // alone would not show.
                EXPECT_LT(ps->particleCount(), ps->capacity())
                    << e.path << "/" << ps->gameObject().name() << ": room for every particle";
                live += ps->particleCount();
                for (const ParticleVertex& v : ps->vertices()) {
                    EXPECT_GT(v.size, 0.0f) << e.path;
                    EXPECT_GE(v.color.w, 0.0f) << e.path;
                    EXPECT_LE(v.color.w, 1.0f) << e.path;
                }
            }
            // Kept over the whole run, because a one-shot has no particles left at the end and
            // could otherwise not be told from one that emitted nothing.
            peak = std::max(peak, live);
        }
        EXPECT_GT(peak, 0) << e.path;
        for (ParticleSystem* ps : systems) {
            // A one-shot must have stopped in every system below the root, not just in the root;
            // in a looping effect none may have stopped.
            EXPECT_EQ(ps->isStopped(), !e.looping) << e.path << "/" << ps->gameObject().name();
        }
    }
}

TEST_F(EffectPrefabsTest, TheLogTrailDrawsBehindAMovingLog) {
    GameObject* go = Spawn("Prefab/Effect/FX_Trail");
    ASSERT_NE(go, nullptr);
    auto* trail = go->GetComponent<TrailRenderer>();
    ASSERT_NE(trail, nullptr);
    for (int i = 0; i < 20; ++i) {
        // Moves before each step, so that the trail sees a new place 1 unit further along x every
        // time.
        go->transform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        trail->Simulate(kFrame);
    }
    EXPECT_GT(trail->vertices().size(), 10u);
    // Staying below the limit means that the trail's length is set by its own fading and not by
    // running out of points.
    EXPECT_LT(trail->pointCount(), trail->maxPoints);
}

}  // namespace
}  // namespace tf
