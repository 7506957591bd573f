/*
 * Measures a list of points as one route and answers queries by distance along it. The constructor
 * stores each segment's length and their sum; position and direction queries clamp the distance,
 * let SegmentAt find the segment, then work within it. The points do not change afterwards, so the
 * lengths stay valid.
 */
#include "game/world/path/CustomPath.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace game {

CustomPath::CustomPath(std::vector<glm::vec3> points, bool closed)
    : pathPoints(std::move(points)), isClosed(closed) {
    // Tests the member, since the parameter has already been moved from.
    if (pathPoints.size() < 2) {
        throw std::invalid_argument("路径至少需要两个点");
    }
    CalculateSegmentLengths();
}

void CustomPath::CalculateSegmentLengths() {
    const std::size_t n = pathPoints.size();
    // Four points give three segments when open and four when closed; the modulo below leads the
    // last one back to point 0.
    const std::size_t segments = isClosed ? n : n - 1;
    segmentLengths.resize(segments);
    totalLength = 0.0f;
    for (std::size_t i = 0; i < segments; ++i) {
        const glm::vec3 d = pathPoints[(i + 1) % n] - pathPoints[i];
        segmentLengths[i] = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        totalLength += segmentLengths[i];
    }
}

const glm::vec3& CustomPath::PointAfter(int segment) const {
    return pathPoints[(static_cast<std::size_t>(segment) + 1) % pathPoints.size()];
}

int CustomPath::SegmentAt(float distance, float& covered) const {
    covered = 0.0f;
    for (std::size_t i = 0; i < segmentLengths.size(); ++i) {
        // With lengths 3 and 4, distance 5 gives segment 1 with covered 3, so the caller gets t =
        // (5 - 3) / 4 = 0.5. Distance 3 still belongs to segment 0.
        if (covered + segmentLengths[i] >= distance) {
            return static_cast<int>(i);
        }
        covered += segmentLengths[i];
    }
    return -1;
}

glm::vec3 CustomPath::GetPointAtDistance(float distance) const {
    const float d = std::clamp(distance, 0.0f, totalLength);
    float covered = 0.0f;
    const int i = SegmentAt(d, covered);
    if (i < 0) {
        return pathPoints.back();
    }
    const float length = segmentLengths[static_cast<std::size_t>(i)];
    // Two equal neighbouring points make a segment of length zero; t stays 0 there instead of
    // dividing by zero.
    const float t = length > 0.0f ? std::clamp((d - covered) / length, 0.0f, 1.0f) : 0.0f;
    const glm::vec3& a = pathPoints[static_cast<std::size_t>(i)];
    return a + (PointAfter(i) - a) * t;
}

glm::vec3 CustomPath::GetDirectionAtDistance(float distance) const {
    const float d = std::clamp(distance, 0.0f, totalLength);
    float covered = 0.0f;
    const int i = SegmentAt(d, covered);
    glm::vec3 raw;
    if (i >= 0) {
        raw = PointAfter(i) - pathPoints[static_cast<std::size_t>(i)];
    } else if (isClosed) {
        raw = pathPoints.front() - pathPoints.back();
    } else {
        raw = pathPoints.back() - pathPoints[pathPoints.size() - 2];
    }
    const float length = glm::length(raw);
    // The direction is constant along a segment and jumps at corners. On a segment of almost no
    // length it is the zero vector, which callers must not normalize.
    return length > 1e-5f ? raw / length : glm::vec3(0.0f);
}

std::vector<glm::vec3> CustomPath::GetAllPoints(int) const {
    return pathPoints;
}

std::vector<tf::SplinePoint> CustomPath::GetSplinePoints() const {
    throw std::logic_error("CustomPath has no spline control points");
}

}  // namespace game
