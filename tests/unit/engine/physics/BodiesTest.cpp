#include <LinearMath/btAlignedAllocator.h>
#include <btBulletDynamicsCommon.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/prefab/Prefab.h"
#include "tests/unit/engine/physics/PhysicsFixture.h"
namespace tf::test {
namespace {

TEST_F(PhysicsTest, KinematicBodyIsNotPushedButPushesDynamicOnes) {
    GameObject* pusher = Box("Pusher", {-3, 0, 0});
    Body(pusher, true);
    GameObject* crate = Box("Crate", {0, 0, 0});
    Body(crate, false);
    for (int i = 1; i <= 50; ++i) {
        pusher->transform().SetPosition({-3.0f + 0.1f * static_cast<float>(i), 0, 0});
        StepFixed(1);
    }
    EXPECT_NEAR(pusher->transform().position().x, 2.0f, 1e-5f);  // exactly where we put it
    EXPECT_GT(crate->transform().position().x, 2.5f);            // shoved ahead of it
    EXPECT_NEAR(pusher->GetComponent<Rigidbody>()->velocity().x, 5.0f, 0.1f);  // from its moves
}

TEST_F(PhysicsTest, DynamicBodyHitsKinematicWallAndStops) {
    GameObject* wall = Box("Wall", {3, 0, 0}, {1, 4, 4});
    Body(wall, true);
    GameObject* crate = Box("Crate", {0, 0, 0});
    Rigidbody* rb = Body(crate, false);
    rb->SetVelocity({5, 0, 0});
    StepFixed(60);
    EXPECT_LT(crate->transform().position().x, 2.1f);
    EXPECT_NEAR(wall->transform().position().x, 3.0f, 1e-6f);
}

TEST_F(PhysicsTest, VelocitySetEveryStepMovesEvenASleepingBody) {
    GameObject* log_ = Box("Log", {0, 0, 0});
    Rigidbody* rb = Body(log_, false);
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    for (int i = 0; i < 50; ++i) {
        rb->SetVelocity({-10, 0, 0});
        StepFixed(1);
    }
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_NEAR(log_->transform().position().x, -10.0f, 1e-3f);  // 1 s at 10 units/s, no loss
}

TEST_F(PhysicsTest, KinematicToggleAtRunTimeFreezesAndReleasesTheBody) {
    GameObject* log_ = Box("Log", {0, 0, 0});
    Rigidbody* rb = Body(log_, false);
    rb->SetVelocity({10, 0, 0});
    StepFixed(10);
    const float stopped = log_->transform().position().x;
    EXPECT_NEAR(stopped, 2.0f, 1e-3f);
    rb->SetIsKinematic(true);
    rb->SetVelocity({10, 0, 0});  // ignored while kinematic
    StepFixed(10);
    EXPECT_NEAR(log_->transform().position().x, stopped, 1e-6f);
    rb->SetIsKinematic(false);
    rb->SetVelocity({-10, 0, 0});
    StepFixed(10);
    EXPECT_NEAR(log_->transform().position().x, 0.0f, 1e-3f);
}

int g_bulletAllocations = 0;
void* CountedAlloc(std::size_t size) {
    ++g_bulletAllocations;
    return std::malloc(size);
}
void CountedFree(void* p) {
    std::free(p);
}

// A river log switches between kinematic and dynamic every time it lands, rests or is lifted.
// The switch must keep the same Bullet body (no allocation) with each role's rules intact: a
// kinematic log holds still and stops what runs into it, a dynamic one moves with its velocity
// and is stopped by the wall it runs into, and both hear their collisions each time.
TEST_F(PhysicsTest, SwitchingKinematicAndDynamicInPlaceKeepsEachRolesRules) {
    Box("Wall", {3, 0, 0}, {1, 4, 4});
    GameObject* log_ = Box("Log", {0, 0, 0});
    Rigidbody* rb = Body(log_, false);
    GameObject* crate = Box("Crate", {-3, 0, 0});
    Rigidbody* crateBody = Body(crate, false);
    Listen(crate);
    Listen(log_);
    const btRigidBody* bullet = world().BulletBody(*log_->GetComponent<Collider>());
    for (int round = 0; round < 3; ++round) {
        if (round == 1) {
            g_bulletAllocations = 0;
            btAlignedAllocSetCustom(CountedAlloc, CountedFree);  // the first round warms Bullet up
        }
        log.clear();
        rb->SetIsKinematic(true);
        const float held = log_->transform().position().x;
        for (int i = 0; i < 25; ++i) {
            rb->SetVelocity({10, 0, 0});  // ignored while kinematic
            crateBody->SetVelocity({5, 0, 0});
            StepFixed(1);
        }
        EXPECT_NEAR(log_->transform().position().x, held, 1e-6f) << round;
        EXPECT_LT(crate->transform().position().x, held - 0.9f) << round;  // stopped at the log
        EXPECT_EQ(std::count(log.begin(), log.end(), "Crate:hit:Log:Untagged"), 1) << round;
        crateBody->SetVelocity({-5, 0, 0});  // back off, so the next round hits again
        StepFixed(10);
        log.clear();
        rb->SetIsKinematic(false);
        for (int i = 0; i < 25; ++i) {
            rb->SetVelocity({10, 0, 0});
            crateBody->SetVelocity({0, 0, 0});
            StepFixed(1);
        }
        EXPECT_GT(log_->transform().position().x, held + 0.5f) << round;  // it moves again...
        EXPECT_LT(log_->transform().position().x, 2.05f) << round;        // ...up to the wall
        EXPECT_EQ(std::count(log.begin(), log.end(), "Log:hit:Wall:Untagged"), 1) << round;
        rb->SetVelocity({-10, 0, 0});  // and back, clear of the wall
        StepFixed(10);
    }
    btAlignedAllocSetCustom(nullptr, nullptr);
    EXPECT_EQ(world().BulletBody(*log_->GetComponent<Collider>()), bullet);
    EXPECT_EQ(g_bulletAllocations, 0);
}

// A log the river limit chose shrinks away over a few steps while it still floats among the
// others: its shape follows the scale in place (same body, same shape object, no allocation)
// and what it touches meets the shrunken shape.
TEST_F(PhysicsTest, ShrinkingBodyKeepsItsShapeObjectAndTouchesAtItsNewSize) {
    Box("Wall", {3, 0, 0}, {1, 4, 4});
    GameObject* log_ = GameObject::Create("Log");
    log_->AddComponent<CapsuleCollider>(0.5f, 3.0f, 0);  // 1.5 long each way along x
    Rigidbody* rb = Body(log_, false);
    rb->SetFreezeRotation(true);
    const btRigidBody* bullet = world().BulletBody(*log_->GetComponent<Collider>());
    const btCollisionShape* shape = bullet->getCollisionShape();
    for (int i = 0; i < 20; ++i) {  // against the wall first: the pair and its contact exist
        rb->SetVelocity({5, 0, 0});
        StepFixed(1);
    }
    g_bulletAllocations = 0;
    btAlignedAllocSetCustom(CountedAlloc, CountedFree);
    for (int i = 0; i < 40; ++i) {
        log_->transform().SetLocalScale(glm::vec3(1.0f - 0.0125f * static_cast<float>(i)));
        rb->SetVelocity({5, 0, 0});
        StepFixed(1);
    }
    btAlignedAllocSetCustom(nullptr, nullptr);
    EXPECT_EQ(g_bulletAllocations, 0);
    EXPECT_EQ(world().BulletBody(*log_->GetComponent<Collider>()), bullet);
    EXPECT_EQ(bullet->getCollisionShape(), shape);
    const float scale = 1.0f - 0.0125f * 39.0f;
    EXPECT_NEAR(log_->transform().position().x, 2.5f - 1.5f * scale, 0.05f);  // its end at the wall
}

TEST_F(PhysicsTest, GravityPullsOnlyBodiesThatUseIt) {
    world().SetGravity({0, -10, 0});
    GameObject* falls = Box("Falls", {0, 0, 0});
    Body(falls, false);
    GameObject* floats = Box("Floats", {5, 0, 0});
    Body(floats, false)->SetUseGravity(false);
    StepFixed(50);
    EXPECT_LT(falls->transform().position().y, -4.0f);
    EXPECT_NEAR(floats->transform().position().y, 0.0f, 1e-6f);
}

TEST_F(PhysicsTest, ChildColliderFollowsItsParentAndReparenting) {
    GameObject* truck = GameObject::Create("Truck");
    GameObject* body = Box("Body", {0, 0, 0});
    body->SetParent(truck, false);
    RaycastHit hit;
    EXPECT_TRUE(world().Raycast({0, 10, 0}, {0, -1, 0}, hit));
    truck->transform().SetPosition({20, 0, 0});
    EXPECT_FALSE(world().Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_TRUE(world().Raycast({20, 10, 0}, {0, -1, 0}, hit));
    GameObject* other = GameObject::Create("Other");
    other->transform().SetPosition({-20, 0, 0});
    body->SetParent(other, false);
    EXPECT_TRUE(world().Raycast({-20, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), body);
}

TEST_F(PhysicsTest, ShapesUseGameEngineSizes) {
    struct Case {
        const char* what;
        void (*make)(GameObject*);
        float top;  // where a ray from above meets the shape
    };
    const Case cases[] = {
        {"capsule height is the full height",
         [](GameObject* g) { g->AddComponent<CapsuleCollider>(0.5f, 3.0f); }, 1.5f},
        {"capsule shorter than its caps is a sphere",
         [](GameObject* g) { g->AddComponent<CapsuleCollider>(0.5f, 0.2f); }, 0.5f},
        {"sphere radius", [](GameObject* g) { g->AddComponent<SphereCollider>(2.0f); }, 2.0f},
        {"box size is full size",
         [](GameObject* g) { g->AddComponent<BoxCollider>(glm::vec3(1, 4, 1)); }, 2.0f},
        {"centre offsets the shape",
         [](GameObject* g) {
             g->AddComponent<BoxCollider>(glm::vec3(1))->SetCenter({0, 1, 0});
         },
         1.5f},
        {"scale scales the shape",
         [](GameObject* g) {
             g->transform().SetLocalScale({1, 3, 1});
             g->AddComponent<BoxCollider>(glm::vec3(1));
         },
         1.5f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        GameObject* go = GameObject::Create("Shape");
        k.make(go);
        RaycastHit hit;
        ASSERT_TRUE(world().Raycast({0, 10, 0}, {0, -1, 0}, hit));
        EXPECT_NEAR(hit.point.y, k.top, 1e-3f);
        EXPECT_NEAR(hit.distance, 10.0f - k.top, 1e-3f);
        DestroyImmediate(go);
    }
}

TEST_F(PhysicsTest, FieldsChangedAfterJoiningTheWorldTakeEffect) {
    GameObject* go = GameObject::Create("Ball");
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->SetRadius(3.0f);
    RaycastHit hit;
    ASSERT_TRUE(world().Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 3.0f, 1e-3f);
    sphere->SetIsTrigger(true);
    EXPECT_FALSE(world().Raycast({0, 10, 0}, {0, -1, 0}, hit, 100.0f, kAllLayers,
                                 QueryTriggerInteraction::Ignore));
}

TEST_F(PhysicsTest, ChildColliderOfABodyTriggersAsPartOfIt) {
    GameObject* zone = Box("Zone", {5, 0, 0}, {2, 2, 2}, true);
    Listen(zone);
    GameObject* boat = Box("Boat", {0, 0, 0});
    Rigidbody* rb = Body(boat, false);
    GameObject* mast = Box("Mast", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
    mast->SetParent(boat, false);
    mast->transform().SetLocalPosition({0, 3, 0});
    zone->transform().SetPosition({5, 3, 0});  // only the mast passes through the zone
    rb->SetVelocity({10, 0, 0});
    StepFixed(100);
    EXPECT_EQ(log, (std::vector<std::string>{"Zone:enter:Mast", "Zone:exit:Mast"}));
    EXPECT_EQ(mast->GetComponent<Collider>()->attachedRigidbody(), rb);
}

TEST_F(PhysicsTest, ContentSetsColliderAndBodyFields) {
    const char* json = R"({"name": "Crane", "children": [
        {"name": "GetWoodPoint", "position": [0, 0, 0], "components": [
            {"type": "SphereCollider", "radius": 4, "isTrigger": true}]},
        {"name": "Log", "position": [0, 10, 0], "components": [
            {"type": "CapsuleCollider", "radius": 0.5, "height": 3, "direction": 2},
            {"type": "Rigidbody", "isKinematic": true, "mass": 2}]}]})";
    auto templ = PrefabLibrary::Instance().Parse(nlohmann::json::parse(json), "crane");
    ASSERT_NE(templ, nullptr);
    GameObject* crane = Instantiate(*templ, nullptr);
    GameObject* point = crane->Find("GetWoodPoint");
    GameObject* wood = crane->Find("Log");
    Listen(point);
    EXPECT_TRUE(point->GetComponent<SphereCollider>()->isTrigger());
    EXPECT_TRUE(wood->GetComponent<Rigidbody>()->isKinematic());
    StepFixed(3);
    EXPECT_NEAR(wood->transform().position().y, 10.0f, 1e-6f);  // kinematic: gravity-free
    wood->transform().SetPosition({0, 4.2f, 0});                // capsule radius reaches in
    StepFixed(1);
    EXPECT_EQ(log, (std::vector<std::string>{"GetWoodPoint:enter:Log"}));
    RaycastHit hit;
    ASSERT_TRUE(world().Raycast({0, 4.2f, 10}, {0, 0, -1}, hit, 100, kAllLayers,
                                QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(hit.point.z, 1.5f, 1e-3f);  // 3 long along z
}

TEST_F(PhysicsTest, StepsOnTheFixedStepAfterTheGamesFixedHooks) {
    GameObject* log_ = Box("Log", {0, 0, 0});
    Rigidbody* rb = Body(log_, false);
    // The river's fixed tick sets the velocity; the same step must move the log with it.
    engine.AddHook(FramePhase::FixedStep, [rb] { rb->SetVelocity({-10, 0, 0}); });
    engine.Step(0.02);
    EXPECT_NEAR(log_->transform().position().x, -0.2f, 1e-4f);
    engine.Step(0.05);  // two more fixed steps, the rest carried over
    EXPECT_NEAR(log_->transform().position().x, -0.6f, 1e-4f);
    Time::SetTimeScale(0.0f);
    engine.Step(0.1);
    EXPECT_NEAR(log_->transform().position().x, -0.6f, 1e-4f);  // paused: no physics step
    Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace tf::test
