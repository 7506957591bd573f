/*
 * Covers the reuse of scene objects through ObjectPool, the particle and coin label managers built
 * on it, and the recycling of Vector3Helper arrays. The fixture replaces template loading with a
 * small in-memory prefab and records each requested path, so a test can tell a cached template
 * from a new load. Messages sent through Send reach the managers after their Init, and the
 * managers take objects from the pool. Time passes by stepping the engine in fixed slices, which
 * makes returns to the pool exact to check.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefab/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/ObjectPool.h"
#include "game/core/Send.h"
#include "game/core/Singleton.h"
#include "game/core/Vector3Helper.h"
#include "game/effects/CoinManager.h"
#include "game/effects/FlyShowCoinProxyEvent.h"
#include "game/effects/ParticleMgr.h"
#include "support/TempDir.h"

namespace {

using game::ObjectPool;

class PoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ObjectPool::Instance().Init();
        // Stands in for the files on disk: the last part of the path becomes the object's name,
        // with one child called Text that the coin labels later write into. The path goes into
        // loads before anything is built, so its size is the number of loader calls.
        ObjectPool::Instance().SetTemplateLoader([this](const std::string& path) {
            loads.push_back(path);
            const std::string name = path.substr(path.rfind('/') + 1);
            return tf::PrefabLibrary::Instance().Parse(
                nlohmann::json{{"name", name}, {"children", {{{"name", "Text"}}}}}, path);
        });
    }
    // The singletons are reset while engine_ is still alive, since members are destroyed after
    // TearDown and the pool holds objects of that engine.
    void TearDown() override { game::ResetAllSingletons(); }
    tf::GameObject* Root() { return ObjectPool::Instance().GetTrans(); }

    tf::Engine engine_;
    std::vector<std::string> loads;
};

TEST_F(PoolTest, FreeObjectsComeBackFirstInFirstOut) {
    auto& pool = ObjectPool::Instance();
    tf::GameObject* a = pool.Get("SceneItem", "WaterWood", false);
    tf::GameObject* b = pool.Get("SceneItem", "WaterWood", false);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "WaterWood(Clone)");
    EXPECT_EQ(a->parent(), Root());
    pool.Recycle(a, true);
    // The return order is a then b, and the two takes below must follow it; a stack would hand out
    // b first.
    pool.Recycle(b, true);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool.Get("SceneItem", "WaterWood", false), a);
    EXPECT_EQ(pool.Get("SceneItem", "WaterWood", false), b);
    EXPECT_TRUE(a->activeSelf());
    // Four takes needed a single load: the second object was made from the cached template and the
    // last two were reused.
    EXPECT_EQ(loads, std::vector<std::string>{"Prefab/SceneItem/WaterWood"});
    // The template's children come along.
    EXPECT_NE(a->Find("Text"), nullptr);
}

// Takes and returns interleaved, as a stream of flights does: the free list closes its gap and
// wraps, and must still hand the oldest object out first.
TEST_F(PoolTest, AStreamOfTakesAndReturnsKeepsTheOldestFirst) {
    auto& pool = ObjectPool::Instance();
    std::vector<tf::GameObject*> made;
    for (int i = 0; i < 5; ++i) {
        made.push_back(pool.Get("SceneItem", "Log", false));
    }
    std::vector<tf::GameObject*> expected;  // free objects, oldest first
    for (tf::GameObject* go : made) {
        pool.Recycle(go, true);
        expected.push_back(go);
    }
    // Forty rounds over five objects move the front of the list around many times. The expected
    // vector is a plain model of the queue that is updated beside the pool and compared at each
    // take.
    for (int round = 0; round < 40; ++round) {
        tf::GameObject* taken = pool.Get("SceneItem", "Log", false);
        ASSERT_EQ(taken, expected.front()) << "round " << round;
        expected.erase(expected.begin());
        if (round % 3 != 2) {  // mostly given straight back, sometimes two at once
            pool.Recycle(taken, true);
            expected.push_back(taken);
        } else {
            tf::GameObject* second = pool.Get("SceneItem", "Log", false);
            ASSERT_EQ(second, expected.front());
            expected.erase(expected.begin());
            // The pair goes back in the opposite order to how it was taken, so the queue order
            // changes and the check cannot pass by objects merely cycling in the order they were
            // made.
            pool.Recycle(second, true);
            pool.Recycle(taken, true);
            expected.push_back(second);
            expected.push_back(taken);
        }
    }
    // Free objects are filed under the clone's name, suffix included. All five are back and none
    // was added, so no take found the list empty.
    EXPECT_EQ(pool.poolDic["Log(Clone)"].size(), made.size());
    EXPECT_EQ(loads.size(), 1u);
}

TEST_F(PoolTest, ReuseReparentsAndResetsPlacementButNotScale) {
    auto& pool = ObjectPool::Instance();
    tf::GameObject* holder = tf::GameObject::Create("Holder");
    tf::GameObject* other = tf::GameObject::Create("Other");
    tf::GameObject* go = pool.Get("Mining", holder, false);
    // Position, rotation and scale are all moved off their defaults, so the checks after reuse
    // show which of them the pool resets.
    go->transform().SetLocalPosition({1, 2, 3});
    go->transform().SetLocalEulerAngles({0, 45, 0});
    go->transform().SetLocalScale({2, 2, 2});
    pool.Recycle(go, false);
    EXPECT_EQ(go->parent(), holder);  // stays under its last parent, inactive
    EXPECT_FALSE(go->activeSelf());

    EXPECT_EQ(pool.Get("Mining", other, true), go);
    EXPECT_EQ(go->parent(), other);
    EXPECT_EQ(go->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_NEAR(go->transform().localEulerAngles().y, 0.0f, 1e-4f);
    // The old scale survives, so code that needs a particular size must set it after each take.
    EXPECT_EQ(go->transform().localScale(), glm::vec3(2.0f));
}

TEST_F(PoolTest, TemplatesAreCachedByNameWhateverTheFolder) {
    auto& pool = ObjectPool::Instance();
    pool.Get("SceneItemAd", "X", false);
    // The first X is still in use, so a second object has to be made, but from the template cached
    // for X. The folder SceneItemAd decided the content, and SceneItem is not read at all.
    pool.Get("SceneItem", "X", false);
    EXPECT_EQ(loads, std::vector<std::string>{"Prefab/SceneItemAd/X"});
}

TEST_F(PoolTest, AMissingTemplateIsReportedEachTimeAndNothingCached) {
    tf::test::TempDir dir;
    const auto previousRoot = tf::Resources::Root();
    tf::Resources::SetRoot(dir.Path());
    // Clearing the custom loader makes the pool read prefab files below the resource root, which
    // here is an empty folder.
    ObjectPool::Instance().SetTemplateLoader(nullptr);
    tf::LogCapture log;
    EXPECT_EQ(ObjectPool::Instance().Get("SceneItem", "Nope", false), nullptr);
    EXPECT_EQ(ObjectPool::Instance().Get("SceneItem", "Nope", false), nullptr);
    EXPECT_EQ(log.Count("Failed Load_UIPrefab from Prefab/SceneItem/Nope"), 2);
    EXPECT_TRUE(ObjectPool::Instance().GODic.empty());

    // Because the failure was not remembered, a file that appears later is picked up by the next
    // take.
    std::filesystem::create_directories(dir.Path() / "Prefab/SceneItem");
    std::ofstream(dir.Path() / "Prefab/SceneItem/Nope.json") << R"({"name":"Nope"})";
    EXPECT_NE(ObjectPool::Instance().Get("SceneItem", "Nope", false), nullptr);
    tf::Resources::SetRoot(previousRoot);
}

TEST_F(PoolTest, ParticlesPlayAtTheirScaleAndReturnToThePoolWhenDone) {
    int played = 0;
    // The returned number is the effect's length in seconds, and decides when the object goes back
    // to the pool.
    game::ParticleMgr::Instance().playParticles = [&](tf::GameObject&) {
        ++played;
        return std::optional<float>(1.5f);
    };
    game::ParticleMgr::Instance().Init();
    EXPECT_EQ(game::ParticleMgr::Instance().CreateParticle(game::ParticleType::None, glm::vec3()),
              nullptr);
    EXPECT_TRUE(loads.empty());

    // The message carries the position and the scale, 2 here, and reaches the manager because Init
    // registered for it.
    game::Send::SendMsg(game::SendType::PlayShowSmoke, {glm::vec3(1, 2, 3), 2.0f});
    ASSERT_EQ(loads, std::vector<std::string>{"Prefab/Particles/FX_Smoke"});
    tf::GameObject* smoke = Root()->Find("FX_Smoke(Clone)");
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->transform().localScale(), glm::vec3(2.0f));
    EXPECT_EQ(smoke->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(played, 1);

    for (int i = 0; i < 70; ++i) {  // 1.4 s
        engine_.Step(0.02);
    }
    EXPECT_TRUE(smoke->activeSelf());
    // Ten more steps bring the total to 1.6 s, past the 1.5 s the effect lasts, so the object has
    // been switched off in between.
    for (int i = 0; i < 10; ++i) {
        engine_.Step(0.02);
    }
    EXPECT_FALSE(smoke->activeSelf());
    // The next smoke reuses it.
    game::Send::SendMsg(game::SendType::PlayShowSmoke, {glm::vec3(), 1.0f});
    EXPECT_TRUE(smoke->activeSelf());
}

TEST_F(PoolTest, AnEffectWithoutAParticleSystemIsNeverRecycled) {
    game::Send::SendMsg(game::SendType::playSprayFx, {glm::vec3()});  // not registered yet
    EXPECT_TRUE(loads.empty());
    game::ParticleMgr::Instance().Init();
    game::Send::SendMsg(game::SendType::playSprayFx, {glm::vec3()});
    tf::GameObject* spray = Root()->Find("WaterGeysir(Clone)");
    ASSERT_NE(spray, nullptr);
    // These 500 steps make 10 s. With no particle system there is no length to wait for, so the
    // object stays active.
    for (int i = 0; i < 500; ++i) {
        engine_.Step(0.02);
    }
    EXPECT_TRUE(spray->activeSelf());
}

TEST_F(PoolTest, CoinLabelsShowTheAmountWithTheirMultiplier) {
    float boost = 1.0f;
    // Amounts are formatted through this hook, so the expected texts follow from it: 1500 / 1000
    // gives "1.50A", and the label puts the plus sign in front.
    game::CoinManager::Instance().amountText = [](double amount) {
        return fmt::format("{:.2f}A", amount / 1000);
    };
    game::CoinManager::Instance().totalBoostMul = [&] { return boost; };
    auto& coins = game::CoinManager::Instance();
    coins.Init();

    game::Send::SendMsg(game::SendType::PlayShowFlyCoin, {glm::vec3(), 1500.0});
    ASSERT_EQ(coins.usePool.size(), 1u);
    EXPECT_EQ(coins.usePool[0]->text(), "+1.50A");

    // With a boost of 3 and the message's last value true, the label reads X6; the first label had
    // a boost of 1 and shows no multiplier.
    boost = 3.0f;
    game::Send::SendMsg(game::SendType::PlayShowADFlyCoin, {glm::vec3(), 2500.0, true});
    EXPECT_EQ(coins.usePool[1]->text(), "+2.50A X6");

    // The same amount again: the label keeps its text even though the multiplier changed.
    boost = 1.0f;
    game::FlyShowCoinProxyEvent* second = coins.usePool[1].get();
    // The Text component is added after the label was first filled, so it starts empty. It staying
    // empty after the repeated SetData proves that an unchanged amount skips the write.
    auto* shown = second->gameObject().Find("Text")->AddComponent<tf::Text>();
    second->SetData(2500.0, true);
    EXPECT_EQ(second->text(), "+2.50A X6");
    EXPECT_EQ(shown->text(), "");
    // A new amount is written into the label's text child.
    second->SetData(4000.0, false);
    EXPECT_EQ(shown->text(), "+4.00A");
}

TEST_F(PoolTest, ClearingAllLabelsParksThemForReuse) {
    auto& coins = game::CoinManager::Instance();
    coins.Init();
    for (double amount : {1.0, 2.0, 3.0}) {
        coins.PlayFlyCoinEffect(glm::vec3(5, 5, 5), amount, false);
    }
    // Plain pointers are noted down first, because the clear moves the handles out of usePool and
    // the labels must still be recognised afterwards.
    std::vector<game::FlyShowCoinProxyEvent*> shown;
    for (auto& h : coins.usePool) {
        shown.push_back(h.get());
    }
    game::Send::SendMsg(game::SendType::ClearAllFlyCoin);
    EXPECT_TRUE(coins.usePool.empty());
    ASSERT_EQ(coins.waitUsePool.size(), 3u);
    EXPECT_FALSE(shown[0]->isShow);
    // A parked label is moved far away from where it was shown, at (5, 5, 5).
    EXPECT_EQ(shown[0]->transform().position(), glm::vec3(1000, -1000, 1000));

    // A label whose animation ended is idle too; idle labels are reused first, in order.
    coins.PlayFlyCoinEffect(glm::vec3(), 9.0, false);
    EXPECT_EQ(coins.usePool[0].get(), shown[0]);
    // Calls the end-of-animation handler directly, with no Animator involved; it moves the label
    // from usePool back to waitUsePool.
    shown[0]->OnAnimatorEvent();
    EXPECT_TRUE(coins.usePool.empty());
    EXPECT_EQ(coins.waitUsePool.size(), 3u);
    EXPECT_EQ(loads.size(), 1u);  // one template load for every label
}

TEST_F(PoolTest, ALabelGoesIdleWhenItsAnimationEnds) {
    auto controller = std::make_shared<tf::AnimatorController>();
    tf::AnimatorLayer layer;
    tf::AnimatorState show;
    show.name = "Show";
    show.length = 0.5f;
    // The event time is a fraction of the state's length: 1.0 means the end of the 0.5 s state,
    // not one second.
    show.events.push_back({1.0f, "OnAnimatorEvent"});
    layer.states.push_back(show);
    controller->layers.push_back(layer);

    auto& coins = game::CoinManager::Instance();
    coins.PlayFlyCoinEffect(glm::vec3(), 5.0, false);
    ASSERT_EQ(coins.usePool.size(), 1u);
    tf::GameObject& label = coins.usePool[0]->gameObject();
    label.AddComponent<tf::Animator>()->SetController(controller);
    coins.usePool[0]->SetData(6.0, false);  // restarts the animation from its first frame

    // Twenty steps make 0.4 s, before the end of the state; the ten that follow reach 0.6 s and
    // pass it.
    for (int i = 0; i < 20; ++i) {
        engine_.Step(0.02);
    }
    EXPECT_EQ(coins.usePool.size(), 1u);
    for (int i = 0; i < 10; ++i) {
        engine_.Step(0.02);
    }
    EXPECT_TRUE(coins.usePool.empty());
    EXPECT_EQ(coins.waitUsePool.size(), 1u);
    // An idle label's animator is switched off as well, so it does not go on playing while parked.
    EXPECT_FALSE(label.GetComponent<tf::Animator>()->enabled());
}

TEST(Vector3Helper, RecycledArraysAreReusedOnlyForTheSameCount) {
    // The list of spare arrays is static and outlives a test, so it is emptied to make the final
    // count reliable.
    game::Vector3Helper::waitVector3sList().clear();
    std::vector<glm::vec3> five(5, glm::vec3(1.0f));
    // Moving a vector hands over its buffer, so the address noted here identifies the same storage
    // when it comes back.
    const glm::vec3* storage = five.data();
    game::Vector3Helper::RecycleVector3Array(std::move(five));
    game::Vector3Helper::RecycleVector3Array(std::vector<glm::vec3>(4, glm::vec3(2.0f)));

    const auto again = game::Vector3Helper::GetVector3Array(5);
    EXPECT_EQ(again.data(), storage);
    // The array went in filled with ones and comes out zeroed, so a caller does not see old
    // values.
    EXPECT_EQ(again[4], glm::vec3(0.0f));
    const auto six = game::Vector3Helper::GetVector3Array(6);
    EXPECT_EQ(six.size(), 6u);
    // The array of five was taken out and six had no match, so a new one was made. The array of
    // four is the one left.
    EXPECT_EQ(game::Vector3Helper::waitVector3sList().size(), 1u);
}

}  // namespace
