#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/GameObject.h"
#include "game/core/ObjectPool.h"
#include "game/core/Send.h"
#include "game/core/Singleton.h"
#include "game/effects/ParticleMgr.h"

namespace {

// The shipped smoke through the real pool: it plays where it is asked, goes back to the pool
// when it is over, and the next request reuses it from its new place with nothing left over.
class PooledParticleEffectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tf::PrefabLibrary::Instance().ClearCache();
        game::ObjectPool::Instance().Init();
        game::ParticleMgr::Instance().Init();
    }
    void TearDown() override {
        game::ResetAllSingletons();
        tf::PrefabLibrary::Instance().ClearCache();
    }
    static float FarthestFrom(const tf::ParticleSystem& ps, glm::vec3 at) {
        float far = 0.0f;
        for (const tf::ParticleVertex& v : ps.vertices()) {
            far = std::max(far, glm::distance(v.position, at));
        }
        return far;
    }
    tf::Engine engine_;
};

TEST_F(PooledParticleEffectTest, SmokePlaysRecyclesAndComesBackCleanElsewhere) {
    const glm::vec3 first{10, 20, 30};
    game::Send::SendMsg(game::SendType::PlayShowSmoke, {first, 2.0f});
    tf::GameObject* smoke = game::ObjectPool::Instance().GetTrans()->Find("FX_Smoke(Clone)");
    ASSERT_NE(smoke, nullptr);
    auto* ps = smoke->GetComponent<tf::ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    engine_.Step(0.02);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 10);
    EXPECT_LT(FarthestFrom(*ps, first), 2.0f * 1.5f);

    const float wait = ps->duration + ps->startLifetime.Largest();
    for (float t = 0.02f; t < wait + 0.1f; t += 0.02f) {
        engine_.Step(0.02);
    }
    EXPECT_FALSE(smoke->activeSelf());  // back in the pool
    EXPECT_EQ(ps->particleCount(), 0);

    const glm::vec3 second{-50, 0, 0};
    game::Send::SendMsg(game::SendType::PlayShowSmoke, {second, 1.0f});
    EXPECT_TRUE(smoke->activeSelf());  // the same object, reused
    engine_.Step(0.02);
    EXPECT_GT(ps->particleCount(), 10);
    EXPECT_LT(FarthestFrom(*ps, second), 1.5f);
}

}  // namespace
