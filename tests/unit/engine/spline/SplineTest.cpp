/*
 * Checks the curve mathematics on its own, without engine or scene objects: evaluation by percent,
 * arc length, travel by distance, and the answers for degenerate input. Each test gives a Spline
 * its points, sometimes closes it, and compares it with shapes whose true values are known, such
 * as circles and straight lines, or with a brute-force sum. Percent runs from 0 to 1 over the
 * segments and is not proportional to distance, so Travel and DistanceAt convert between the two
 * and are tested against each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/spline/Spline.h"

namespace tf {
namespace {

std::vector<SplinePoint> Points(std::initializer_list<glm::vec3> positions) {
    std::vector<SplinePoint> out;
    for (const glm::vec3& p : positions) {
        out.push_back({p, {0, 1, 0}, 1.0f});
    }
    return out;
}

// The loop stops before the full turn, so the first point is not repeated; callers close the
// spline to join the last point to the first.
std::vector<SplinePoint> Circle(int count, float radius) {
    std::vector<SplinePoint> out;
    for (int i = 0; i < count; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(count);
        out.push_back({{radius * std::cos(a), 0, radius * std::sin(a)}, {0, 1, 0}, 1.0f});
    }
    return out;
}

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Spline, CatmullRomPassesThroughEveryControlPoint) {
    const auto pts = Points({{0, 0, 0}, {10, 2, 0}, {12, 0, 8}, {3, -1, 9}, {-4, 0, 3}});
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        Spline s;
        s.SetPoints(pts);
        s.SetClosed(closed);
        const int segments = s.segmentCount();
        // Five points have four gaps between them; closing adds a fifth segment from the last
        // point back to the first.
        EXPECT_EQ(segments, closed ? 5 : 4);
        for (int k = 0; k < segments; ++k) {
            // Percent is shared equally among the segments whatever their length, so k / segments
            // lands on point k. Point 1 is at 0.25 when open and at 0.2 when closed.
            ExpectNear(s.EvaluatePosition(static_cast<double>(k) / segments),
                       pts[static_cast<std::size_t>(k)].position);
        }
        ExpectNear(s.EvaluatePosition(1.0), closed ? pts.front().position : pts.back().position);
    }
}

TEST(Spline, ArcLengthOfACircleIsWithinATenthOfAPercent) {
    Spline s;
    s.SetPoints(Circle(64, 50.0f));
    s.SetClosed(true);
    const float truth = glm::two_pi<float>() * 50.0f;
    EXPECT_NEAR(s.CalculateLength(), truth, truth * 0.001f);
    // The quarter, about 78.54, is held to the same absolute tolerance as the full 314.16, roughly
    // 0.31.
    EXPECT_NEAR(s.CalculateLength(0.0, 0.25), truth / 4, truth * 0.001f);
    EXPECT_NEAR(s.CalculateLength(0.75, 0.25), truth / 2, truth * 0.001f);  // order-free
}

TEST(Spline, ArcLengthMatchesAFineIntegrationOfAnUnevenCurve) {
    Spline s;
    // The gaps between neighbouring points range from 1 to about 41 units, so speed per percent
    // varies strongly and a length estimate with too few samples would show up here.
    s.SetPoints(Points({{0, 0, 0}, {1, 0, 0}, {40, 5, 3}, {41, 0, 30}, {0, 0, 31}}));
    // The reference adds up 200000 tiny chords. It is kept in double because that many additions
    // in float would gather rounding error.
    double fine = 0.0;
    glm::dvec3 prev = s.EvaluatePosition(0.0);
    for (int i = 1; i <= 200000; ++i) {
        const glm::dvec3 p = s.EvaluatePosition(i / 200000.0);
        fine += glm::length(p - prev);
        prev = p;
    }
    EXPECT_NEAR(s.CalculateLength(), fine, fine * 0.001);
}

TEST(Spline, TravelAdvancesByTheRequestedDistanceAndClampsAtTheEnds) {
    Spline s;
    s.SetPoints(Circle(32, 20.0f));
    s.SetClosed(true);
    const float total = s.CalculateLength();
    // The largest distance stops one unit short of the end, so the further half unit below is
    // never cut off by clamping.
    for (float d : {0.0f, 1.0f, 7.5f, 33.3f, total * 0.5f, total - 1.0f}) {
        SCOPED_TRACE(d);
        const double p = s.Travel(0.0, d);
        EXPECT_NEAR(s.DistanceAt(p), d, 1e-3f * total);
        // A small step further lands about that far along the curve.
        const glm::vec3 a = s.EvaluatePosition(p);
        const glm::vec3 b = s.EvaluatePosition(s.Travel(p, 0.5f));
        // The straight gap stands in for arc length here: on a radius of 20, an arc of 0.5 has a
        // chord of about 0.49999.
        EXPECT_NEAR(glm::length(b - a), 0.5f, 0.01f);
    }
    // Although this curve is closed, Travel stops at 0 and 1 instead of wrapping round, and it
    // returns those ends exactly.
    EXPECT_DOUBLE_EQ(s.Travel(0.0, -5.0f), 0.0);
    EXPECT_DOUBLE_EQ(s.Travel(0.0, total * 2.0f), 1.0);
    // Negative distances go backwards. The circle is even enough that a quarter of the length is a
    // quarter of the percent: 0.5 - 0.25 = 0.25.
    EXPECT_NEAR(s.Travel(0.5, -total * 0.25f), 0.25, 1e-3);
}

TEST(Spline, StraightLineHasExactLengthPositionsAndForward) {
    Spline s;
    s.SetPoints(Points({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}));
    EXPECT_NEAR(s.CalculateLength(), 20.0f, 1e-4f);
    const SplineSample at = s.Evaluate(s.Travel(0.0, 15.0f));
    ExpectNear(at.position, {15, 0, 0}, 1e-3f);
    ExpectNear(at.forward, {1, 0, 0});
    ExpectNear(at.up, {0, 1, 0});
    ExpectNear(at.right(), {0, 0, -1});  // left-handed: right of +x with y up is -z
    // The rotation carries local +z onto the forward direction, which is what lets an object be
    // turned to face along the curve.
    ExpectNear(at.rotation() * glm::vec3(0, 0, 1), {1, 0, 0});
}

TEST(Spline, DegenerateSplinesAnswerWithoutFailing) {
    // Without points there is nothing to divide by or index: the length is 0, positions fall back
    // to the origin, and Travel stays at 0.
    Spline empty;
    EXPECT_EQ(empty.CalculateLength(), 0.0f);
    ExpectNear(empty.EvaluatePosition(0.5), {0, 0, 0});
    EXPECT_EQ(empty.Travel(0.0, 10.0f), 0.0);

    Spline one;
    one.SetPoints(Points({{3, 4, 5}}));
    ExpectNear(one.Evaluate(0.7).position, {3, 4, 5});
    EXPECT_EQ(one.CalculateLength(), 0.0f);

    Spline same;
    same.SetPoints(Points({{1, 1, 1}, {1, 1, 1}}));
    EXPECT_EQ(same.CalculateLength(), 0.0f);
    // Two hard cases at once: a NaN percent, and coincident points that give no direction. The
    // position must still be the shared point and forward a unit vector; a NaN result would fail
    // the near checks too.
    const SplineSample s = same.Evaluate(std::nan(""));
    ExpectNear(s.position, {1, 1, 1});
    EXPECT_NEAR(glm::length(s.forward), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace tf
