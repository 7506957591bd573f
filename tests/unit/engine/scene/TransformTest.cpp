/*
 * Checks the transform's conventions with hand-worked values: the order and direction of Euler
 * rotations, placement through a chain of parents, and aiming at a point. Each test creates its
 * own engine first, as the objects need a scene to live in.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

// Compares axis by axis with a small tolerance, as rotations rarely give exact values.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, EulerAnglesApplyZThenXThenYLeftHanded) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 forward;
        glm::vec3 up;
    };
    const Case cases[] = {
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},    // yaw right: forward turns to +x
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},   // pitch 90 looks down
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},   // roll
        {{90, 90, 0}, {0, -1, 0}, {1, 0, 0}},  // pitch first, then yaw
    };
    tf::Engine engine;
    auto* go = tf::GameObject::Create("T");
    for (const auto& c : cases) {
        go->transform().SetEulerAngles(c.euler);
        ExpectNear(go->transform().forward(), c.forward);
        ExpectNear(go->transform().up(), c.up);
        // Round trip through the stored quaternion.
        const glm::vec3 back = go->transform().eulerAngles();
        // Compares directions and not angles, because at a pitch of 90 several sets of angles
        // describe the same rotation.
        go->transform().SetEulerAngles(back);
        ExpectNear(go->transform().forward(), c.forward);
    }
}

TEST(Transform, WorldPlacementFollowsParentChainAndCacheInvalidates) {
    tf::Engine engine;
    auto* a = tf::GameObject::Create("A");
    auto* b = tf::GameObject::Create("B", a);
    auto* c = tf::GameObject::Create("C", b);
    a->transform().SetLocalScale({2, 2, 2});
    b->transform().SetLocalPosition({1, 0, 0});
    c->transform().SetLocalPosition({0, 0, 1});
    // From the inside out: (0, 0, 1) plus b's (1, 0, 0) is (1, 0, 1), and a's scale of 2 makes it
    // (2, 0, 2).
    ExpectNear(c->transform().position(), {2, 0, 2});
    a->transform().SetLocalPosition({0, 5, 0});  // c cached, must see the change
    ExpectNear(c->transform().position(), {2, 5, 2});
    c->transform().SetPosition({0, 0, 0});
    // Worked backwards: taking off a's (0, 5, 0) and halving gives (0, -2.5, 0), and taking off
    // b's offset gives (-1, -2.5, 0).
    ExpectNear(c->transform().localPosition(), {-1, -2.5f, 0});
    ExpectNear(c->transform().InverseTransformPoint(c->transform().TransformPoint({1, 2, 3})),
               {1, 2, 3});
}

TEST(Transform, LookAtPointsForwardAtTarget) {
    tf::Engine engine;
    auto* go = tf::GameObject::Create("Eye");
    go->transform().SetPosition({0, 10, -10});
    go->transform().LookAt({0, 0, 0});
    ExpectNear(go->transform().forward(), glm::normalize(glm::vec3(0, -10, 10)));
    // The forward check alone would also pass with the object upside down.
    EXPECT_GT(go->transform().up().y, 0.0f);
}

}  // namespace
