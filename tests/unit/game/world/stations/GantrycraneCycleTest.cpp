/*
 * Runs a gantry crane through search, grab, carry and drop over a small hand-built scene, and
 * checks the logs, the pile, the money and the message sent on. SetUp opens the station, builds
 * the water, crane, pile and robot objects, and links them to a FloorWoodStack and a
 * GantrycraneCycle. Most tests then place logs and advance time with Run, reading the cycle's
 * public fields between steps; the last two leave the clock alone and check the pile's limits and
 * the detector radius.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/WorldInfo.h"
#include "game/world/river/RiverLayers.h"
#include "game/world/stations/crane/CatchWoodProxy.h"
#include "game/world/stations/crane/FloorWoodStack.h"
#include "game/world/stations/crane/GantryCraneDetector.h"
#include "game/world/stations/crane/GantrycraneCycle.h"
#include "game/world/stations/crane/LevelDataProxy.h"
#include "unit/game/economy/EconomyFixture.h"
#include "unit/game/world/river/RiverFixture.h"

namespace {

using game::FloorWoodStack;
using game::GantrycraneCycle;
using game::WaterWood;
using game::WoodManager;
using game::WoodState;

// Keeps the number of calls and the first argument of the latest one. The callback is bound to
// this instance's address, so it has to be unregistered before the counter dies.
struct Counter {
    int count = 0;
    int last = 0;
    void On(game::MsgArgs args) {
        ++count;
        last = game::MsgArg<int>(args, 0);
    }
};

// World 1's first crane over a patch of water, with its pile, hook point and carried-log model.
class GantrycraneCycleTest : public economy_test::EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Boot();
        game::test::UseLogTemplate();
        crane = Station(1, 2);
        Currency().SetGold(crane->unlockMoney + 1.0);
        crane->UnlockFloor(false, false);
        ASSERT_TRUE(crane->IsUnlockFloor());

        auto* water = tf::GameObject::Create("Water");
        water->transform().SetPosition({0, -0.5f, 0});
        water->AddComponent<tf::BoxCollider>(glm::vec3(80, 1, 80));
        auto* root = tf::GameObject::Create("Crane");
        auto* trigger = tf::GameObject::Create("TriggerPoint", root);
        trigger->transform().SetPosition({0, 12, 0});
        auto* point = tf::GameObject::Create("GetWoodPoint", root);
        auto* detector = point->AddComponent<game::GantryCraneDetector>();
        auto* pile = tf::GameObject::Create("WoodStack", root);
        pile->transform().SetPosition({20, 0, 0});
        auto* woods = tf::GameObject::Create("Wood", pile);
        for (int i = 0; i < 6; ++i) {
            tf::GameObject::Create("Log", woods)->transform().SetLocalPosition({0, 0.5f + i, 0});
        }
        auto* sign = tf::GameObject::Create("UI_shelf", pile);
        tf::GameObject::Create("Text", tf::GameObject::Create("Canvas", sign))
            ->AddComponent<tf::Text>();
        tf::GameObject::Create("ShowGoldTipPoint", pile);
        auto* robot = tf::GameObject::Create("NoAD", root);
        auto* carried = tf::GameObject::Create("CarriedLog", robot);
        carried->AddComponent<game::CatchWoodProxy>();
        // Hidden at the start, so that its active state tells the tests whether the crane is
        // holding a log.
        carried->SetActive(false);
        auto* data = robot->AddComponent<game::LevelDataProxy>();

        stack = std::make_unique<FloorWoodStack>(pile);
        stack->SetData(crane);
        cycle.floorInfo = crane;
        cycle.traMoveTrigger = trigger;
        cycle.woodDetector = detector;
        cycle.woodStack = stack.get();
        cycle.traShowGoldTipPoint = pile->Find("ShowGoldTipPoint");
        cycle.defGetWoodPoint = trigger->transform().position();
        cycle.Restart(data);
        carriedLog = carried;
        Send().RegisterMsg(game::SendType::WoodInputGanrycrane,
                           game::BroadcastCallBack::Bind<&Counter::On>(&toVehicles));
    }
    // The callback is bound again with the same method and instance to name the registration to
    // drop; otherwise Send would keep a pointer into a destroyed fixture. The river layers come
    // last because the reset before them goes back to the defaults.
    void TearDown() override {
        Send().UnregisterMsg(game::SendType::WoodInputGanrycrane,
                             game::BroadcastCallBack::Bind<&Counter::On>(&toVehicles));
        stack.reset();
        EconomyFixture::TearDown();
        tf::Layers::ResetToDefaults();
        game::RiverLayers::Define();
    }
    static game::Send& Send() { return game::Send::Instance(); }

    WaterWood* Log(glm::vec3 at) { return WoodManager::Instance().CreactNotPathWood(at, nullptr); }
    // The engine steps first and the cycle then ticks by the same dt, so the crane searches a
    // world that has already moved to this frame.
    void Frame(float dt) {
        engine.Step(dt);
        cycle.Tick(dt);
    }
    // Whole frames run until their sum reaches the requested time, so the end can lie up to about
    // a frame past it: 1.05 s takes 63 frames, or 64 if the float sum falls just short.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            Frame(1.0f / 60.0f);
        }
    }
    double Money() const { return Worlds().GetCurrentInfo()->BattleMoney(); }
    glm::vec3 Hook() const { return cycle.traMoveTrigger->transform().position(); }

    tf::Engine engine;
    game::FloorInfo* crane = nullptr;
    std::unique_ptr<FloorWoodStack> stack;
    GantrycraneCycle cycle;
    tf::GameObject* carriedLog = nullptr;
    Counter toVehicles;
};

TEST_F(GantrycraneCycleTest, PicksTheNearestLogAndEarnsOncePerDrop) {
    // Seen from above, the near log is 3 from the hook and the far one about 9.8 (9 and 4 along
    // the axes).
    WaterWood* near = Log({3, 0.6f, 0});
    WaterWood* far = Log({-9, 0.6f, 4});
    const double before = Money();
    Run(1.05f);
    ASSERT_TRUE(cycle.isAnimationRunning) << "the first search comes after one second";
    ASSERT_EQ(cycle.selectWoods.size(), 1u);
    EXPECT_EQ(cycle.selectWoods[0], near);
    EXPECT_TRUE(near->Body()->isKinematic());
    EXPECT_EQ(near->State(), WoodState::Idle);
    EXPECT_EQ(far->State(), WoodState::InWater);

    const float period = cycle.ActionPeriod();
    // The checks come at about 24%, 29% and 79% of the period after the search, so the grab has to
    // fall between the first two and the drop before the third.
    Run(period * 0.24f);
    EXPECT_LT(glm::distance(Hook(), near->Position()), 2.0f) << "the hook went down onto the log";
    Run(period * 0.05f);
    EXPECT_FALSE(near->IsActive) << "grabbed: the log left the river";
    EXPECT_TRUE(carriedLog->activeSelf());
    EXPECT_EQ(Money(), before);
    Run(period * 0.5f);
    EXPECT_FALSE(carriedLog->activeSelf());
    EXPECT_EQ(stack->WoodCount(), 1);
    EXPECT_EQ(cycle.dropCount, 1);
    EXPECT_DOUBLE_EQ(Money() - before, crane->getMoney);
    EXPECT_EQ(toVehicles.count, 1);
    EXPECT_EQ(toVehicles.last, 1);
    EXPECT_EQ(game::LocalSave::GetInt("SaveWoodCount_2_1"), 1);
    ASSERT_EQ(cycle.selectWoods.size(), 1u) << "the next search follows at once";
    EXPECT_EQ(cycle.selectWoods[0], far);
}

TEST_F(GantrycraneCycleTest, WithTheAdBoostTwoLogsGoInOneDropThatPaysOnce) {
    crane->AddAdTime();
    // Distances from above are 2, about 4.2 and about 8.5, so the boosted search takes the first
    // two and leaves the third.
    Log({2, 0.6f, 0});
    Log({-3, 0.6f, 3});
    Log({6, 0.6f, -6});
    const double before = Money();
    Run(1.05f);
    ASSERT_EQ(cycle.selectWoods.size(), 2u);
    Run(cycle.ActionPeriod());
    EXPECT_EQ(stack->WoodCount(), 2);
    EXPECT_EQ(cycle.dropCount, 1);
    // Paying for both logs and doubling as well would give four times getMoney; one drop gives two
    // times.
    EXPECT_DOUBLE_EQ(Money() - before, crane->getMoney * 2.0) << "doubled by the ad, paid once";
}

TEST_F(GantrycraneCycleTest, ALongFrameOverTheGrabStillCarriesAndDrops) {
    Log({3, 0.6f, 0});
    Run(1.05f);
    ASSERT_TRUE(cycle.isAnimationRunning);
    // A short frame gets the pickup under way, so the next one, a full period long, has to handle
    // grab, carry and drop in a single tick.
    Frame(0.01f);
    Frame(cycle.ActionPeriod());  // from the pickup straight past the placement
    EXPECT_FALSE(cycle.isAnimationRunning);
    EXPECT_EQ(stack->WoodCount(), 1);
    EXPECT_EQ(cycle.dropCount, 1);
    Run(1.05f);
    EXPECT_FALSE(cycle.isAnimationRunning) << "no log left: the crane waits";
}

TEST_F(GantrycraneCycleTest, OnlyTheNearestSlotsAreExamined) {
    // A nearer log that is already being lifted blocks the pick for this search ...
    WaterWood* moving = Log({1, 0.6f, 0});
    moving->MoveToPoint();
    ASSERT_EQ(moving->State(), WoodState::InTransit);
    WaterWood* second = Log({6, 0.6f, 0});
    // Without the boost there is one slot. The moving log at distance 1 takes it though it cannot
    // be picked, so the free log at 6 is not reached.
    Run(1.05f);
    EXPECT_FALSE(cycle.isAnimationRunning);
    // ... while something else on the log layer without a log does not use up the slot.
    game::WoodManager::Instance().RecycleWood(moving);
    auto* stray = tf::GameObject::Create("Stray");
    stray->SetLayer(8);
    stray->transform().SetPosition({0.5f, 0.5f, 0});
    stray->AddComponent<tf::BoxCollider>(glm::vec3(1.0f));
    Run(1.0f);
    ASSERT_TRUE(cycle.isAnimationRunning);
    EXPECT_EQ(cycle.selectWoods[0], second);
}

TEST_F(GantrycraneCycleTest, ACraneTakesOnlyTheLogsOfItsOwnLane) {
    cycle.laneWood = game::FloorChildType::Axe;
    WaterWood* passing = Log({1, 0.6f, 0});
    // At distance 1 against 7 this log would come first, but unlike a log in transit, one of
    // another lane is passed over without using up the slot.
    passing->ChildType = game::FloorChildType::Gear;
    WaterWood* own = Log({7, 0.6f, 0});
    own->ChildType = game::FloorChildType::Axe;
    Run(1.05f);
    ASSERT_EQ(cycle.selectWoods.size(), 1u) << "a log of another lane does not use up the slot";
    EXPECT_EQ(cycle.selectWoods[0], own);
    EXPECT_EQ(passing->State(), WoodState::InWater);
}

TEST_F(GantrycraneCycleTest, PileStaysWithinZeroAndNinetyNine) {
    // 98 + 5 would be 103 and is cut to 99; taking 200 away later stops at 0 and hides the sign
    // and the first model.
    stack->AddWood(98);
    stack->AddWood(5);
    EXPECT_EQ(stack->WoodCount(), 99);
    EXPECT_EQ(stack->GetTopWood(), stack->GetTopWoodPoint());
    EXPECT_EQ(stack->ItemGo()->Find("UI_shelf/Canvas/Text")->GetComponent<tf::Text>()->text(),
              ": 99");
    stack->MinusWood(200);
    EXPECT_EQ(stack->WoodCount(), 0);
    EXPECT_FALSE(stack->ItemGo()->Find("UI_shelf")->activeSelf());
    EXPECT_FALSE(stack->ItemGo()->Find("Wood")->GetChild(0)->activeSelf());
    stack->AddWood(2);
    // A second stack over the same objects gets its count through SetData, not from the first one.
    // With 2 logs, models 0 and 1 show and model 2 is hidden.
    FloorWoodStack again(stack->ItemGo());
    again.SetData(crane);
    EXPECT_EQ(again.WoodCount(), 2) << "kept in the save";
    EXPECT_TRUE(stack->ItemGo()->Find("Wood")->GetChild(1)->activeSelf());
    EXPECT_FALSE(stack->ItemGo()->Find("Wood")->GetChild(2)->activeSelf());
}

TEST_F(GantrycraneCycleTest, DetectorRadiusGrowsWithTheAppearanceLevel) {
    // The radius follows 12 + 4 * level: level 1 gives 16 and level 5 gives 32. Whole numbers like
    // these are exact in a float, so plain equality is enough.
    const std::pair<int, float> cases[] = {{1, 16.0f}, {2, 20.0f}, {3, 24.0f}, {5, 32.0f}};
    for (auto [level, radius] : cases) {
        EXPECT_EQ(GantrycraneCycle::DetectorRadius(level), radius);
    }
}

}  // namespace
