/*
 * Fills the effect pool and the coin label pool ahead of use, then asks for as many effects as
 * were made and a few more. The fixture starts the pool before the two managers, and preloads once
 * both are up. Sprays and smoke are requested by message, labels by a direct call to the coin
 * manager. Each test compares the number of objects under the pool's root before and after a
 * burst, and reads the captured log for the notice that the stock ran out.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/GameObject.h"
#include "game/core/ObjectPool.h"
#include "game/core/Send.h"
#include "game/core/Singleton.h"
#include "game/effects/CoinManager.h"
#include "game/effects/FlyShowCoinProxyEvent.h"
#include "game/effects/ParticleMgr.h"

namespace {

// The shipped effects and coin labels, made ahead when the world is built: the busiest moment
// of a full world then takes them from the pool and instantiates nothing; a moment busier
// still makes more and says so once.
class EffectsMadeAhead : public ::testing::Test {
  protected:
    void SetUp() override {
        tf::PrefabLibrary::Instance().ClearCache();
        game::ObjectPool::Instance().Init();
        game::ParticleMgr::Instance().Init();
        game::CoinManager::Instance().Init();
        // With these two hooks fixed, label text no longer depends on the amount played or on any
        // boost.
        game::CoinManager::Instance().amountText = [](double) { return std::string("1.50A"); };
        game::CoinManager::Instance().totalBoostMul = [] { return 1.0f; };
        game::ParticleMgr::Instance().PreLoadPrefab();
        game::CoinManager::Instance().PreLoad();
    }
    void TearDown() override {
        game::ResetAllSingletons();
        tf::PrefabLibrary::Instance().ClearCache();
    }
    // Everything the pool made: effects and labels live under its root.
    static int Objects() {
        // One effect can consist of several objects, so the tests check that this total stayed
        // equal or grew, not by how much.
        int count = 0;
        game::ObjectPool::Instance().GetTrans()->ForEachInTree([&](tf::GameObject&) { ++count; });
        return count;
    }

    tf::Engine engine_;
};

TEST_F(EffectsMadeAhead, ABurstOfSpraysTakesThePooledOnesAndOneMoreGrowsThePoolOnce) {
    const int count = game::ParticleMgr::AheadCount(game::ParticleType::WaterGeysir);
    const int before = Objects();
    // Capturing starts after the preload, so lines logged while the pool was being filled do not
    // count.
    tf::LogCapture log;
    for (int i = 0; i < count; ++i) {
        game::Send::SendMsg(game::SendType::playSprayFx, {glm::vec3(static_cast<float>(i), 0, 0)});
    }
    EXPECT_EQ(Objects(), before);
    EXPECT_TRUE(log.Lines().empty());

    // These are requests count + 1 and count + 2, with no engine step since the burst that could
    // have returned an effect. Both go beyond the stock, yet the notice is expected a single time.
    game::Send::SendMsg(game::SendType::playSprayFx, {glm::vec3(0.0f)});
    game::Send::SendMsg(game::SendType::playSprayFx, {glm::vec3(0.0f)});
    EXPECT_GT(Objects(), before);
    EXPECT_EQ(log.Count("more WaterGeysir effects at once than the 32 made ahead"), 1);
    // The other effects were made ahead too: smoke still instantiates nothing.
    const int grown = Objects();
    game::Send::SendMsg(game::SendType::PlayShowSmoke, {glm::vec3(0.0f), 1.0f});
    EXPECT_EQ(Objects(), grown);
}

TEST_F(EffectsMadeAhead, CoinLabelsWaitParkedAndTheBusiestMomentInstantiatesNone) {
    auto& coins = game::CoinManager::Instance();
    ASSERT_EQ(coins.waitUsePool.size(), game::CoinManager::kLabelsAhead);
    for (const auto& label : coins.waitUsePool) {
        // The assertion ends the test on a null label, before the next lines dereference it.
        ASSERT_NE(label.get(), nullptr);
        EXPECT_FALSE(label->isShow);
        EXPECT_EQ(label->transform().position(), glm::vec3(1000.0f, -1000.0f, 1000.0f));
    }
    const int before = Objects();
    tf::LogCapture log;
    for (std::size_t i = 0; i < game::CoinManager::kLabelsAhead; ++i) {
        coins.PlayFlyCoinEffect(glm::vec3(0.0f), 1500.0, false);
    }
    EXPECT_EQ(Objects(), before);
    EXPECT_TRUE(coins.waitUsePool.empty());
    // The amount played was 1500, but the stubbed formatter returns 1.50A for anything; the plus
    // sign is added outside it.
    EXPECT_EQ(coins.usePool.back()->text(), "+1.50A");

    coins.PlayFlyCoinEffect(glm::vec3(0.0f), 1500.0, false);
    coins.PlayFlyCoinEffect(glm::vec3(0.0f), 1500.0, false);
    EXPECT_GT(Objects(), before);
    EXPECT_EQ(log.Count("more than the 40 coin labels made ahead"), 1);
    // The two extra labels join the ones in use: with 40 made ahead, 42 are now out and none has
    // been handed back.
    EXPECT_EQ(coins.usePool.size(), game::CoinManager::kLabelsAhead + 2);
}

}  // namespace
