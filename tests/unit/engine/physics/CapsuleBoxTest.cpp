#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "tests/unit/engine/physics/PhysicsFixture.h"

// Capsules against boxes (the river's logs against the lane walls and end triggers) take a
// shortcut past Bullet's general search while they are apart, and triggers take a token depth
// once the capsule is deep inside. Turned boxes and capsules along either axis catch a shortcut
// that looks in the wrong frame: the contact must still come at the true faces.
namespace tf::test {
namespace {

struct Case {
    float yaw;      // the box's turn about the vertical, degrees
    int direction;  // the capsule's axis in its own frame (0: across the wall, 2: along it)
    float reach;    // how far the capsule reaches from its centre towards the wall
};

const Case kCases[] = {{0.0f, 2, 0.5f}, {30.0f, 2, 0.5f}, {90.0f, 2, 0.5f},
                       {0.0f, 0, 1.5f}, {30.0f, 0, 1.5f}, {125.0f, 0, 1.5f}};

GameObject* Capsule(glm::quat turn, int direction, glm::vec3 at) {
    GameObject* go = GameObject::Create("Log");
    go->transform().SetPositionAndRotation(at, turn);
    go->AddComponent<CapsuleCollider>(0.5f, 3.0f, direction);
    return go;
}

TEST_F(PhysicsTest, CapsuleStopsAtTheTrueFaceOfATurnedWall) {
    for (const Case& k : kCases) {
        SCOPED_TRACE(testing::Message() << "yaw " << k.yaw << " direction " << k.direction);
        log.clear();
        const glm::quat turn = glm::angleAxis(glm::radians(k.yaw), glm::vec3(0, 1, 0));
        const glm::vec3 normal = turn * glm::vec3(1, 0, 0);  // the wall's thin axis
        const glm::vec3 origin(20.0f * k.yaw, 0, 0);         // each case on its own ground
        // Off the wall's middle, towards one end: its own frame and the world's differ most.
        const glm::vec3 along = turn * glm::vec3(0, 0, 3);
        GameObject* wall = Box("Wall", origin, {1, 4, 10});
        wall->transform().SetRotation(turn);
        GameObject* cap = Capsule(turn, k.direction, origin + along - 6.0f * normal);
        Rigidbody* rb = Body(cap, false);
        rb->SetFreezeRotation(true);
        Listen(cap);
        for (int i = 0; i < 100; ++i) {
            rb->SetVelocity(5.0f * normal);
            StepFixed(1);
        }
        const float gap = glm::dot(origin + along - cap->transform().position(), normal);
        EXPECT_NEAR(gap, 0.5f + k.reach, 0.05f);  // resting on the face, not in or short of it
        EXPECT_EQ(std::count(log.begin(), log.end(), "Log:hit:Wall:Untagged"), 1);
        DestroyImmediate(cap);
        DestroyImmediate(wall);
    }
}

TEST_F(PhysicsTest, CapsuleCrossingATurnedTriggerEntersAndLeavesOnce) {
    for (const Case& k : kCases) {
        SCOPED_TRACE(testing::Message() << "yaw " << k.yaw << " direction " << k.direction);
        log.clear();
        const glm::quat turn = glm::angleAxis(glm::radians(k.yaw), glm::vec3(0, 1, 0));
        const glm::vec3 normal = turn * glm::vec3(1, 0, 0);
        const glm::vec3 origin(20.0f * k.yaw, 0, 0);
        const glm::vec3 along = turn * glm::vec3(0, 0, 3);
        // Six units thick: the capsule spends many steps with its axis deep inside.
        GameObject* zone = Box("Zone", origin, {6, 4, 10}, true);
        zone->transform().SetRotation(turn);
        GameObject* cap = Capsule(turn, k.direction, origin + along - 8.0f * normal);
        Rigidbody* rb = Body(cap, false);
        Listen(cap);
        int enteredAt = -1;
        int leftAt = -1;
        for (int i = 0; i < 150; ++i) {
            rb->SetVelocity(5.0f * normal);
            StepFixed(1);
            if (enteredAt < 0 && !log.empty()) {
                enteredAt = i;
            }
            if (leftAt < 0 && log.size() > 1) {
                leftAt = i;
            }
        }
        EXPECT_EQ(log, (std::vector<std::string>{"Log:enter:Zone", "Log:exit:Zone"}));
        // Inside from reaching the near face to clearing the far one, at 0.1 a step.
        EXPECT_NEAR(0.1f * static_cast<float>(leftAt - enteredAt), 6.0f + 2.0f * k.reach, 0.15f);
        DestroyImmediate(cap);
        DestroyImmediate(zone);
    }
}

}  // namespace
}  // namespace tf::test
