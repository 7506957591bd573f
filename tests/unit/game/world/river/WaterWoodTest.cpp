/*
 * Runs logs through their life in the river: the throw, the drift along the lane, the rest at the
 * crane, and removal and reuse. WoodManager creates the logs and keeps active and inactive lists,
 * while each WaterWood holds its own state and flags. Some tests let the physics run in frames;
 * others call the manager, the log or its collision proxy directly, so that one rule can be seen
 * without waiting for a log to drift there.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/Send.h"
#include "game/world/river/WaterWoodProxy.h"
#include "unit/game/world/river/RiverFixture.h"

namespace game::test {
namespace {

using WaterWoodTest = RiverFixture;

// Receives a broadcast through a bound member function; the binding holds a pointer to this
// object, so it must be unregistered before the object goes out of scope.
struct Counter {
    int count = 0;
    void On(MsgArgs) { ++count; }
};

TEST_F(WaterWoodTest, ThrownLogFloatsDownItsLaneAndComesToRestAtTheCrane) {
    Counter limitChecks;
    const auto onLimit = BroadcastCallBack::Bind<&Counter::On>(&limitChecks);
    Send::RegisterMsg(SendType::CheckWoodLimit, onLimit);
    WaterWood* log = WoodManager::Instance().CreateWood({5, 6, 12}, FloorChildType::Axe, nullptr);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->State(), WoodState::Idle);
    // Chosen to fall inside the arc, which is over by 0.6 s; in the air the log is kinematic and
    // its state is still Idle.
    Run(0.25f);
    EXPECT_TRUE(log->ItemGO()->Find("FX_Trail")->activeSelf()) << "the trail shows in the arc";
    EXPECT_TRUE(log->Body()->isKinematic());
    Run(0.35f);
    EXPECT_EQ(log->State(), WoodState::InWater);
    // On landing the body is handed back to the physics, which is what lets the push and the walls
    // act on it.
    EXPECT_FALSE(log->Body()->isKinematic());
    EXPECT_NEAR(log->Position().z, 0.0f, 0.6f) << "lands on the lane's first point";
    Run(5.0f);
    EXPECT_LT(log->Position().x, -30.0f) << "pushed at 10 units per second";
    EXPECT_EQ(log->State(), WoodState::InWater);
    // Long enough to reach the end trigger at x = -80 and settle; Idle now means resting, as
    // opposed to the Idle of the throw.
    Run(15.0f);
    EXPECT_TRUE(log->IsIdleDrifting());
    EXPECT_EQ(log->State(), WoodState::Idle);
    EXPECT_TRUE(log->IsMoveEnd);
    EXPECT_LT(log->Position().x, kLaneEnd + 20.0f);
    EXPECT_FALSE(log->ItemGO()->Find("FX_Trail")->activeSelf());
    // The whole trip from throw to rest asks for the limit check once, not once per frame.
    EXPECT_EQ(limitChecks.count, 1);
    Send::UnregisterMsg(SendType::CheckWoodLimit, onLimit);
}

TEST_F(WaterWoodTest, DirectionFollowsTheNextPointDownstreamThenTheCrane) {
    WaterWood* log = WoodManager::Instance().CreactNotPathWood({0, 0, 0}, nullptr);
    ASSERT_NE(log, nullptr);
    struct Case {
        glm::vec3 at;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {{10, 0, 0}, {-1, 0, 0}},                              // towards (0 - 5, 0, 0)
        {{-20, 0, 3}, glm::normalize(glm::vec3(-15, 0, -3))},  // towards (-35, 0, 0)
        {{-82, 0, 0}, {-1, 0, 0}},  // past the last point: the crane at -97
        {{-97, 0, 0}, {0, 0, 0}},   // on the crane's point: no push
    };
    // For (-20, 0, 3) the next point more than 5 units on is -30, aimed at -35, which gives (-15,
    // 0, -3). From -82 the last point is just 3 units away, so the crane takes over.
    for (const Case& c : cases) {
        const glm::vec3 d = log->GetMoveDirection(c.at);
        EXPECT_NEAR(d.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(d.z, c.expected.z, 1e-4f);
    }
    // Round a bend the log follows its lane (the next point more than 5 units down the lane,
    // aimed 5 beyond), where "5 units further in -x" would find nothing and cut the corner.
    const std::vector<glm::vec3> bend{{0, 0, 0}, {-20, 0, 0}, {-20, 0, -20}, {-20, 0, -40}};
    // The log stands 15 units along the lane. The corner at 20 is exactly 5 ahead, not more, so it
    // is passed over; the point at (-20, 0, -20), aimed 5 beyond, becomes (-20, 0, -25).
    log->SetData({-15, 0, 0}, FloorChildType::Axe, bend, false);
    const glm::vec3 d = log->GetMoveDirection({-15, 0, 0});
    const glm::vec3 expected = glm::normalize(glm::vec3(-5, 0, -25));
    EXPECT_NEAR(d.x, expected.x, 1e-4f);
    EXPECT_NEAR(d.z, expected.z, 1e-4f);
    // 20 units along the first leg, 20 along the second and 10 into the third make 50.
    EXPECT_NEAR(log->DistanceAlongLane({-20, 0, -30}), 50.0f, 1e-3f);
}

TEST_F(WaterWoodTest, RiverLimitRemovesTheOldestRemovableLogOncePerCall) {
    EXPECT_EQ(WoodManager::RiverLimit(50, 0), 50);
    EXPECT_EQ(WoodManager::RiverLimit(50, 12), 65);
    WoodManager& woods = WoodManager::Instance();
    std::vector<WaterWood*> logs;
    // Two more than the limit of 50: one will rest and one will be immune, so the order in which
    // candidates are skipped shows up.
    for (int i = 0; i < 52; ++i) {
        logs.push_back(woods.CreactNotPathWood({-60.0f - static_cast<float>(i % 10) * 3.0f, 0.5f,
                                                static_cast<float>(i / 10) * 2.0f - 4.0f},
                                               nullptr));
    }
    logs[0]->ChangeState(WoodState::Idle);  // the oldest rests at the crane
    logs[1]->IsClose = false;               // a fly-wood-box log
    // The resting log leaves the count while the immune one stays in it: 52 - 1 = 51.
    ASSERT_EQ(woods.GetWoodInWaterCount(), 51);
    woods.CheckWoodLimit(50);
    EXPECT_TRUE(logs[0]->IsShrinking()) << "the resting log goes first";
    // The count is still 51, since the log removed first was not in the water. The search passes
    // the shrinking log 0 and the immune log 1 and takes log 2, which brings the count to 50.
    woods.CheckWoodLimit(50);
    EXPECT_TRUE(logs[0]->IsShrinking());
    EXPECT_FALSE(logs[1]->IsShrinking()) << "fly-wood-box logs are immune";
    EXPECT_TRUE(logs[2]->IsShrinking()) << "one more per call, not the same one again";
    woods.CheckWoodLimit(50);
    EXPECT_FALSE(logs[3]->IsShrinking()) << "50 in the water is within the limit";
    // Shrinking takes time, and logs move to the inactive list when it ends: 52 becomes 50 active
    // and 2 inactive.
    Run(0.3f);
    EXPECT_FALSE(logs[0]->IsActive);
    EXPECT_FALSE(logs[2]->IsActive);
    EXPECT_EQ(woods.InactiveWoods().size(), 2u);
    EXPECT_EQ(woods.ActiveWoods().size(), 50u);
}

TEST_F(WaterWoodTest, FlyBoxLogsAreImmuneForFifteenSeconds) {
    WoodManager& woods = WoodManager::Instance();
    woods.CreactFlyBoxWoods({-70, 1, 0}, 2, nullptr);
    ASSERT_EQ(woods.ActiveWoods().size(), 2u);
    // Both logs are asked for at one point; overlapping capsules would be thrown apart by the
    // physics.
    EXPECT_GT(glm::distance(woods.ActiveWoods()[0]->Position(), woods.ActiveWoods()[1]->Position()),
              1.0f)
        << "not made inside one another";
    for (WaterWood* w : woods.ActiveWoods()) {
        EXPECT_EQ(w->State(), WoodState::InWater);
        EXPECT_FALSE(w->IsClose);
    }
    // Calls the removal directly, without the limit, so that immunity is the one thing that can
    // spare these logs.
    woods.RemoveOlderWoodInWater();
    EXPECT_FALSE(woods.ActiveWoods()[0]->IsShrinking());
    Run(15.1f);
    for (WaterWood* w : woods.ActiveWoods()) {
        EXPECT_TRUE(w->IsClose);
    }
}

TEST_F(WaterWoodTest, FreedLogsAreReusedLastInFirstOut) {
    WoodManager& woods = WoodManager::Instance();
    WaterWood* a = woods.CreactNotPathWood({-10, 1, 0}, nullptr);
    WaterWood* b = woods.CreactNotPathWood({-20, 1, 0}, nullptr);
    woods.RecycleWood(a);
    woods.RecycleWood(b);
    // Recycling a log twice must not list it twice, or two later throws would be handed the same
    // object.
    woods.RecycleWood(b);
    EXPECT_EQ(woods.InactiveWoods().size(), 2u);
    EXPECT_FALSE(b->ItemGO()->activeSelf());
    EXPECT_EQ(b->State(), WoodState::None);
    // The log freed last comes back first, so b returns although a was freed before it.
    EXPECT_EQ(woods.CreactNotPathWood({-30, 1, 0}, nullptr), b);
    EXPECT_TRUE(b->ItemGO()->activeSelf());
    woods.ClearAllWoods();
    EXPECT_TRUE(woods.ActiveWoods().empty());
    // Clearing moves the active log back to the inactive list beside a; the logs are kept for
    // reuse, not destroyed.
    EXPECT_EQ(woods.InactiveWoods().size(), 2u);
}

TEST_F(WaterWoodTest, ContactsWithTheEndTriggerWallsAndOtherLogs) {
    WaterWood* log = WoodManager::Instance().CreactNotPathWood({-40, 0.6f, 0}, nullptr);
    auto* proxy = log->ItemGO()->GetComponent<WaterWoodProxy>();
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->GetWaterWood(), log);
    tf::GameObject* wall = engine.scene().Find("WallL");
    ASSERT_NE(wall, nullptr);
    // The contacts are built by hand and passed to the proxy, so no frame is stepped and the timer
    // shows the effect of the contact alone.
    tf::Collision hitWall;
    hitWall.collider = wall->GetComponent<tf::BoxCollider>();
    proxy->OnCollisionEnter(hitWall);
    EXPECT_EQ(log->IdleTimer(), 0.0f) << "walls only matter once drifting";
    proxy->OnTriggerEnter(*engine.scene().Find("EndTrigger")->GetComponent<tf::BoxCollider>());
    EXPECT_TRUE(log->IsIdleDrifting());
    proxy->OnCollisionEnter(hitWall);
    EXPECT_EQ(log->IdleTimer(), 1.0f) << "a 3 s check now comes 2 s later";

    // Puts the log at rest by hand, so the next contact has something to undo: being touched by
    // another log sets it floating again.
    log->IsMoveEnd = true;
    log->IsFloating = false;
    WaterWood* other = WoodManager::Instance().CreactNotPathWood({-45, 0.6f, 0}, nullptr);
    tf::Collision hitLog;
    hitLog.collider = other->ItemGO()->GetComponent<tf::CapsuleCollider>();
    proxy->OnCollisionEnter(hitLog);
    EXPECT_TRUE(log->IsFloating);
    EXPECT_FALSE(log->IsMoveEnd);
}

TEST_F(WaterWoodTest, ALaneWithoutPointsLeavesAThrownLogWhereItWas) {
    // Replaces the fixture's lookup; the throw then has no point to land on, but a log is still
    // returned.
    WoodManager::Instance().SetLanePointsLookup(
        [](FloorChildType) { return std::span<const glm::vec3>{}; });
    tf::LogCapture capture;
    WaterWood* log = WoodManager::Instance().CreateWood({3, 2, 1}, FloorChildType::Gear, nullptr);
    EXPECT_TRUE(capture.Contains("WaterWood: Missing water points for wood movement"));
    Run(1.0f);
    EXPECT_EQ(log->State(), WoodState::Idle);
    // The height is the telling value: neither the arc nor gravity has moved the log from y = 2 in
    // a second.
    EXPECT_NEAR(log->Position().y, 2.0f, 1e-4f);
}

}  // namespace
}  // namespace game::test
