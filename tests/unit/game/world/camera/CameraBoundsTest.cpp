/*
 * Checks the area the camera may move in: the corner tables per world kind, how the area grows as
 * the view zooms in, and how a point outside is brought back to it.
 */
#include <gtest/gtest.h>

#include "game/world/camera/CameraBounds.h"

namespace {

using game::CameraBounds;

TEST(CameraBounds, TheWidestZoomUsesTheTableAndTheClosestPushesEachCornerOut) {
    const CameraBounds truck = CameraBounds::ForWorld(game::WorldType::Truck);
    EXPECT_EQ(CameraBounds::Widened(truck.inner, 23.0f, 23.0f), truck.inner);
    const auto close = CameraBounds::Widened(truck.inner, 10.0f, 23.0f);
    // A view of 10 is 13 below the widest 23, and every corner moves out by 52 on both axes, which
    // is 4 for each step of 1.
    const glm::vec2 pushed[4] = {{-52, -52}, {-52, 52}, {52, 52}, {52, -52}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(close[static_cast<std::size_t>(i)],
                  truck.inner[static_cast<std::size_t>(i)] + pushed[i]);
    }
    const CameraBounds train = CameraBounds::ForWorld(game::WorldType::Train);
    EXPECT_EQ(train.outer[0], glm::vec2(-650, 85));
    EXPECT_EQ(truck.outer[0], glm::vec2(-580, 85));
}

TEST(CameraBounds, APointOutsideIsHeldAtTheClosestEdgePointAtItsHeight) {
    const auto quad = CameraBounds::ForWorld(game::WorldType::Truck).inner;
    const glm::vec3 inside(-400, 355.6f, 170);
    EXPECT_TRUE(CameraBounds::Inside(quad, inside));
    EXPECT_EQ(CameraBounds::Clamp(quad, inside), inside);
    // The edge runs along z, so the nearest point changes only x, from -100 to -285, and keeps z
    // and height.
    const glm::vec3 far(-100, 355.6f, 170);  // beyond the edge x = -285
    const glm::vec3 held = CameraBounds::Clamp(quad, far);
    EXPECT_NEAR(held.x, -285.0f, 1e-3f);
    EXPECT_NEAR(held.z, 170.0f, 1e-3f);
    EXPECT_FLOAT_EQ(held.y, 355.6f);
}

}  // namespace
