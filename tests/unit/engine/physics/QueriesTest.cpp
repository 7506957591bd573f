/*
 * Checks rays and overlap tests against a fixed row of two boxes on the z axis, narrowed by layer
 * mask, trigger setting and active state. Queries return a count or a flag and fill a caller's
 * variable, so the tests reuse the same hit and lists from call to call.
 */
#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Physics.h"
#include "tests/unit/engine/physics/PhysicsFixture.h"

namespace tf::test {
namespace {

// Both boxes have edges of 1: the wood spans z 9.5 to 10.5 on layer 8, the car 19.5 to 20.5 on
// layer 9.
class QueryTest : public PhysicsTest {
  protected:
    QueryTest() {
        Layers::Define(8, "WaterWood");
        Layers::Define(9, "CarCollider");
        wood = Box("Wood", {0, 0, 10});
        wood->SetLayer(8);
        car = Box("Car", {0, 0, 20});
        car->SetLayer(9);
    }
    GameObject* wood;
    GameObject* car;
};

TEST_F(QueryTest, EveryQueryHonoursItsLayerMask) {
    // A mask holds one bit per layer number: layer 8 is bit 8, or 256.
    const std::uint32_t woodMask = 1u << 8;
    const std::uint32_t carMask = 1u << 9;
    std::vector<Collider*> found;
    std::vector<RaycastHit> hits;
    RaycastHit hit;

    // A ray along +z meets the wood first, then the car.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, kAllLayers));
    EXPECT_EQ(hit.gameObject(), wood);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, carMask));
    EXPECT_EQ(hit.gameObject(), car);
    EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1u << 3));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 7, carMask));  // too short

    // RaycastAll gives its hits from near to far; the indexes below rely on that.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, hits, 100), 2);
    EXPECT_EQ(hits[0].gameObject(), wood);
    EXPECT_EQ(hits[1].gameObject(), car);
    EXPECT_NEAR(hits[1].point.z, 19.5f, 1e-3f);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, hits, 100, woodMask), 1);
    EXPECT_EQ(hits[0].gameObject(), wood);

    // The sphere spans z 9 to 21 and so touches both boxes, whose nearest faces are 4.5 from its
    // centre.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 15}, 6, found), 2);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 15}, 6, found, woodMask), 1);
    EXPECT_EQ(found[0]->gameObject().name(), "Wood");
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 15}, 6, found, 1u << 3), 0);

    // The box is given by half sizes: 6 reaches from z 9 to 21, while a full length of 6 would end
    // at 12 and 18 and touch nothing.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 15}, {1, 1, 6}, glm::quat(1, 0, 0, 0), found), 2);
    EXPECT_EQ(Physics::OverlapBox({0, 0, 15}, {1, 1, 6}, glm::quat(1, 0, 0, 0), found, carMask), 1);
    EXPECT_EQ(found[0]->gameObject().name(), "Car");
}

TEST_F(QueryTest, OverlapsAreExactNotByBoundingBox) {
    std::vector<Collider*> found;
    // Near the box's corner: inside its bounds, outside the sphere's reach of its faces.
    EXPECT_EQ(Physics::OverlapSphere({1.2f, 1.2f, 11.2f}, 1.0f, found), 0);
    // The box's corner at (0.5, 0.5, 10.5) is 0.7 away on each axis, a distance of 0.7 * sqrt(3),
    // or about 1.21, which lies between the two radii.
    EXPECT_EQ(Physics::OverlapSphere({1.2f, 1.2f, 11.2f}, 1.3f, found), 1);
    // A long thin box turned 90° about y no longer reaches along z.
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    EXPECT_EQ(Physics::OverlapBox({0, 0, 15}, {0.2f, 0.2f, 6}, glm::quat(1, 0, 0, 0), found), 2);
    EXPECT_EQ(Physics::OverlapBox({0, 0, 15}, {0.2f, 0.2f, 6}, turned, found), 0);
}

TEST_F(QueryTest, TriggersAreReportedUnlessTheQueryIgnoresThem) {
    wood->GetComponent<Collider>()->SetIsTrigger(true);
    RaycastHit hit;
    std::vector<Collider*> found;
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.gameObject(), wood);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, kAllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject(), car);
    // The world's setting decides for queries that name no trigger mode; an explicit Collide
    // overrides it.
    world().queriesHitTriggers = false;
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 10}, 1, found), 0);
    EXPECT_EQ(
        Physics::OverlapSphere({0, 0, 10}, 1, found, kAllLayers, QueryTriggerInteraction::Collide),
        1);
}

TEST_F(QueryTest, InactiveObjectsAndBadArgumentsFindNothing) {
    wood->SetActive(false);
    car->GetComponent<Collider>()->SetEnabled(false);
    RaycastHit hit;
    std::vector<Collider*> found;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 15}, 20, found), 0);
    car->GetComponent<Collider>()->SetEnabled(true);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));  // no direction
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, -1));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 15}, -1, found), 0);
    // NaN fails every ordered comparison, so a plain test for a radius below zero would let it
    // through.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 15}, std::nanf(""), found), 0);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 5}, hit));  // any length of direction
    EXPECT_EQ(hit.gameObject(), car);
}

}  // namespace
}  // namespace tf::test
