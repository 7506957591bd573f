/*
 * Checks when trigger and collision events reach the components of two touching objects, and when
 * they must not. The tests build boxes with the fixture's helpers, attach recorders with Listen,
 * step the engine and then read the recorded lines. Where the order of events matters the whole
 * log is compared; elsewhere a test looks for single lines.
 */
#include <algorithm>

#include "tests/unit/engine/physics/PhysicsFixture.h"

namespace tf::test {
namespace {

using Log = std::vector<std::string>;

bool Has(const Log& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

TEST_F(PhysicsTest, BodyPassingThroughTriggerGetsOneEnterAndOneExitOnBothSides) {
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    // The trailing underscore keeps this local from hiding the fixture's log, which the checks
    // below read.
    GameObject* log_ = Box("Log", {-5, 0, 0});
    Rigidbody* rb = Body(log_, false);
    Listen(zone);
    Listen(log_);
    rb->SetVelocity({10, 0, 0});
    StepFixed(100);  // crosses the zone after 0.3 s and leaves it at 0.7 s
    EXPECT_EQ(log, (Log{"Zone:enter:Log", "Log:enter:Zone", "Zone:exit:Log", "Log:exit:Zone"}));
    // 100 steps of 0.02 s are 2 s, so a body at 10 units/s that nothing slows goes from -5 to
    // about 15.
    EXPECT_GT(log_->transform().position().x, 10.0f);  // a trigger pushes nothing
}

TEST_F(PhysicsTest, BodyFallingAsleepInsideATriggerStaysInIt) {
    GameObject* zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
    GameObject* crate = Box("Crate", {0, 0, 0});
    Rigidbody* rb = Body(crate, false);
    Listen(zone);
    StepFixed(2);
    rb->Sleep();  // Bullet no longer works out the pair's contacts: it is still inside
    StepFixed(10);
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_EQ(log, (Log{"Zone:enter:Crate"}));
}

TEST_F(PhysicsTest, KinematicBodyMovedByItsTransformTriggersButStaticOnesDoNot) {
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    Box("Wall", {0, 0, 0});  // static inside a static trigger: no event
    GameObject* cart = Box("Cart", {-5, 0, 0});
    Body(cart, true);
    Listen(zone);
    StepFixed(2);
    EXPECT_TRUE(log.empty());
    // Only the transform moves the cart; it was given no velocity, so the new place must reach the
    // physics side by the next step.
    cart->transform().SetPosition({0, 0, 0});
    StepFixed(1);
    EXPECT_EQ(log, (Log{"Zone:enter:Cart"}));
    cart->transform().SetPosition({5, 0, 0});
    StepFixed(1);
    EXPECT_EQ(log, (Log{"Zone:enter:Cart", "Zone:exit:Cart"}));
}

TEST_F(PhysicsTest, LeavingTheWorldInsideATriggerGivesThePartnerItsExit) {
    struct Case {
        const char* what;
        void (*leave)(GameObject* cart);
        void (*comeBack)(GameObject* cart);
    };
    // Lambdas without captures turn into plain function pointers, so each row can carry its own
    // way out and back.
    const Case cases[] = {
        {"deactivate object", [](GameObject* c) { c->SetActive(false); },
         [](GameObject* c) { c->SetActive(true); }},
        {"disable collider", [](GameObject* c) { c->GetComponent<Collider>()->SetEnabled(false); },
         [](GameObject* c) { c->GetComponent<Collider>()->SetEnabled(true); }},
        {"deactivate parent", [](GameObject* c) { c->parent()->SetActive(false); },
         [](GameObject* c) { c->parent()->SetActive(true); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Destroying the previous round's objects can still log exits, so the log starts again
        // from empty.
        log.clear();
        GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
        GameObject* holder = GameObject::Create("Holder");
        GameObject* cart = Box("Cart", {0, 0, 0});
        cart->SetParent(holder);
        Body(cart, true);
        Listen(zone);
        Listen(cart);
        StepFixed(1);
        ASSERT_TRUE(Has(log, "Zone:enter:Cart"));
        log.clear();
        k.leave(cart);
        EXPECT_EQ(log, (Log{"Zone:exit:Cart"}));  // at once, and only the partner hears it
        StepFixed(2);
        EXPECT_EQ(log, (Log{"Zone:exit:Cart"}));  // an inactive object gets no contacts
        k.comeBack(cart);
        StepFixed(1);
        EXPECT_TRUE(Has(log, "Zone:enter:Cart"));
        EXPECT_TRUE(Has(log, "Cart:enter:Zone"));
        DestroyImmediate(zone);
        DestroyImmediate(holder);
    }
}

TEST_F(PhysicsTest, DestroyingABodyInsideATriggerGivesAnExitAndNoDanglingEvents) {
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* cart = Box("Cart", {0, 0, 0});
    Body(cart, true);
    Listen(zone);
    StepFixed(1);
    Destroy(cart);
    // The exit may come at any point of these steps, but exactly once, and later steps must not
    // report the dead cart again.
    StepFixed(3);
    EXPECT_EQ(log, (Log{"Zone:enter:Cart", "Zone:exit:Cart"}));
}

TEST_F(PhysicsTest, HandlerThatDisablesTheOtherColliderIsSafe) {
    // Switches off the collider it was just told about, which changes the set of contacts while
    // events are still being handed out. The count shows that the enters of the other logs still
    // arrive.
    struct Grabber : Component {
        void OnTriggerEnter(const Collider& other) override {
            const_cast<Collider&>(other).SetEnabled(false);  // the crane takes the log
            ++grabbed;
        }
        int grabbed = 0;
    };
    GameObject* zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
    auto* grabber = zone->AddComponent<Grabber>();
    // Logs at heights 0, 0.1 and 0.2 all overlap the zone from the start, so several enters are
    // due together.
    for (int i = 0; i < 3; ++i) {
        Body(Box("Log" + std::to_string(i), {0, static_cast<float>(i) * 0.1f, 0}), false);
    }
    StepFixed(3);
    EXPECT_EQ(grabber->grabbed, 3);
    // The three logs' colliders have left the world and only the zone's remains.
    EXPECT_EQ(world().colliderCount(), 1);
}

TEST_F(PhysicsTest, FallingBodyReportsCollisionEnterWithTheOthersLayerAndTag) {
    world().SetGravity({0, -9.81f, 0});
    Layers::Define(9, "Wall");
    GameObject* ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    ground->SetLayer(9);
    ground->SetTag("Floor");
    GameObject* crate = Box("Crate", {0, 3, 0});
    Body(crate, false);
    Listen(crate);
    Listen(ground);
    // The crate's underside starts 2.5 above the ground's top at y = 0 and falls for about 0.71 s;
    // 120 steps are 2.4 s, which leaves time to settle with its centre at 0.5.
    StepFixed(120);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Crate:hit:Ground:Floor"), 1);
    EXPECT_TRUE(Has(log, "Ground:hit:Crate:Untagged"));
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, IgnoredLayerPairsNeitherCollideNorTrigger) {
    Layers::Define(8, "WaterWood");
    Layers::Define(9, "Wall");
    world().layerMatrix().IgnoreLayerCollision(8, 9);
    GameObject* wall = Box("Wall", {0, 0, 0}, {1, 4, 4});
    wall->SetLayer(9);
    GameObject* zone = Box("Zone", {0, 0, 3}, {1, 1, 1}, true);
    zone->SetLayer(9);
    GameObject* wood = Box("Wood", {-3, 0, 0});
    wood->SetLayer(8);
    Rigidbody* rb = Body(wood, false);
    Listen(wood);
    rb->SetVelocity({10, 0, 0});
    // 60 steps are 1.2 s, so wood that nothing stops ends near -3 + 12 = 9, well past the wall's
    // far face at 0.5.
    StepFixed(60);
    EXPECT_TRUE(log.empty());
    EXPECT_GT(wood->transform().position().x, 5.0f);  // went through the wall
    (void)zone;
}

}  // namespace
}  // namespace tf::test
