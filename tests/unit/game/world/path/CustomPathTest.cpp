/*
 * Checks polyline paths measured by distance, using one right-angled corner of two 10-unit legs as
 * the shared shape. Open and closed variants are queried for points and directions inside, at and
 * beyond their ends. Paths with no length or too few points cover the edges.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "game/world/path/CustomPath.h"

namespace {

using game::CustomPath;

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

const std::vector<glm::vec3> kCorner{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};

TEST(CustomPath, OpenPolylinePositionsClampAtBothEnds) {
    const CustomPath path(kCorner, false);
    EXPECT_FLOAT_EQ(path.TotalLength(), 20.0f);
    struct Case {
        float distance;
        glm::vec3 point;
    };
    // Distance 15 uses up the first 10-unit leg and goes 5 into the second, giving (10, 0, 5); -3
    // and 99 clamp to the ends.
    for (const Case& c : {Case{15, {10, 0, 5}}, Case{-3, {0, 0, 0}}, Case{99, {10, 0, 10}},
                          Case{5, {5, 0, 0}}, Case{10, {10, 0, 0}}}) {
        SCOPED_TRACE(c.distance);
        ExpectNear(path.GetPointAtDistance(c.distance), c.point);
    }
}

TEST(CustomPath, TheSegmentEndingExactlyAtTheDistanceGivesTheDirection) {
    const CustomPath open(kCorner, false);
    // At 10 two segments meet, and the one that ends there wins, so the answer is +x and not the
    // +z of the next leg.
    ExpectNear(open.GetDirectionAtDistance(10.0f), {1, 0, 0});
    ExpectNear(open.GetDirectionAtDistance(99.0f), {0, 0, 1});

    const CustomPath closed(kCorner, true);
    const float total = 20.0f + std::sqrt(200.0f);
    EXPECT_NEAR(closed.TotalLength(), total, 1e-4f);
    const float h = 1.0f / std::sqrt(2.0f);
    // The closing edge runs from (10, 0, 10) back to the origin, so both components are negative.
    ExpectNear(closed.GetDirectionAtDistance(total), {-h, 0, -h});
    ExpectNear(closed.GetPointAtDistance(total), {0, 0, 0});
}

TEST(CustomPath, TwoEqualPointsHaveNoLengthAndNoDirection) {
    const CustomPath path({{3, 1, 2}, {3, 1, 2}}, false);
    EXPECT_FLOAT_EQ(path.TotalLength(), 0.0f);
    for (float d : {-1.0f, 0.0f, 5.0f}) {
        ExpectNear(path.GetDirectionAtDistance(d), {0, 0, 0});
        ExpectNear(path.GetPointAtDistance(d), {3, 1, 2});
    }
}

TEST(CustomPath, RefusesFewerThanTwoPointsAndHasNoSplinePoints) {
    try {
        CustomPath path({{1, 2, 3}}, false);
        FAIL() << "a one-point path was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "路径至少需要两个点");
    }
    EXPECT_THROW(CustomPath({}, true), std::invalid_argument);
    const CustomPath path(kCorner, false);
    EXPECT_THROW(path.GetSplinePoints(), std::logic_error);
    // The requested count of 100 has no effect here: the corner points come back as given.
    EXPECT_EQ(path.GetAllPoints(100), kCorner);
}

}  // namespace
