/*
 * Evaluates a Catmull-Rom curve and converts between percents and distances along it. Locate turns
 * a percent into a segment and a local parameter, and Extended supplies the four control points
 * that the curve formulas need there. Distances come from a table of summed chord lengths, which
 * DistanceAt reads forwards and Travel searches backwards. The table is built on the first
 * distance query, and each setter marks it stale.
 */
#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/spline/CatmullRom.h"

namespace tf {

// Left-handed axes: up +Y and forward +Z give right +X.
glm::vec3 SplineSample::right() const {
    return glm::normalize(glm::cross(up, forward));
}

glm::quat SplineSample::rotation() const {
    glm::vec3 u = up;
    // A look rotation is undefined when forward and up are parallel, so another axis stands in:
    // world Y, or Z when forward is itself nearly vertical.
    if (std::abs(glm::dot(forward, u)) > 0.9999f) {
        u = std::abs(forward.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    }
    return glm::quatLookAtLH(forward, u);
}

void Spline::SetPoints(std::vector<SplinePoint> points) {
    points_ = std::move(points);
    tableValid_ = false;
}

void Spline::SetClosed(bool closed) {
    closed_ = closed;
    tableValid_ = false;
}

void Spline::SetSamplesPerSegment(int samples) {
    samplesPerSegment_ = std::max(samples, 1);
    tableValid_ = false;
}

int Spline::segmentCount() const {
    const int n = pointCount();
    if (n < 2) {
        return 0;
    }
    // A closed curve has one more segment, from the last point back to the first.
    return closed_ ? n : n - 1;
}

// Needs at least one segment. With four segments, 0.6 becomes 2.4: segment 2, t 0.4. Percent 1
// would floor to segment 4, so it is held at segment 3 with t 1. NaN counts as 0.
void Spline::Locate(double percent, int& segment, float& t) const {
    const int segments = segmentCount();
    const double p = std::clamp(std::isnan(percent) ? 0.0 : percent, 0.0, 1.0) * segments;
    segment = std::min(static_cast<int>(std::floor(p)), segments - 1);
    t = static_cast<float>(p - segment);
}

const glm::vec3& Spline::Control(int index) const {
    const int n = pointCount();
    // The double modulo wraps negative indices too: with four points, -1 gives point 3.
    return points_[static_cast<std::size_t>(((index % n) + n) % n)].position;
}

// Control point `index`, past the ends of an open curve mirrored from the last two.
glm::vec3 Spline::Extended(int index) const {
    const int n = pointCount();
    if (closed_) {
        return Control(index);
    }
    if (index < 0) {
        // With the first two points at x = 0 and x = 10, the mirrored one lies at x = -10.
        return 2.0f * Control(0) - Control(1);
    }
    if (index >= n) {
        return 2.0f * Control(n - 1) - Control(n - 2);
    }
    return Control(index);
}

glm::vec3 Spline::EvaluatePosition(double percent) const {
    if (points_.empty()) {
        return glm::vec3(0.0f);
    }
    if (segmentCount() == 0) {
        return points_.front().position;
    }
    int i = 0;
    float t = 0.0f;
    Locate(percent, i, t);
    return catmull_rom::Position(Extended(i - 1), Extended(i), Extended(i + 1), Extended(i + 2), t);
}

SplineSample Spline::Evaluate(double percent) const {
    SplineSample s;
    s.percent = std::clamp(std::isnan(percent) ? 0.0 : percent, 0.0, 1.0);
    if (points_.empty()) {
        return s;
    }
    if (segmentCount() == 0) {
        s.position = points_.front().position;
        s.size = points_.front().size;
        return s;
    }
    int i = 0;
    float t = 0.0f;
    Locate(s.percent, i, t);
    const glm::vec3 p0 = Extended(i - 1), p1 = Extended(i), p2 = Extended(i + 1),
                    p3 = Extended(i + 2);
    s.position = catmull_rom::Position(p0, p1, p2, p3, t);
    glm::vec3 tangent = catmull_rom::Tangent(p0, p1, p2, p3, t);
    if (glm::dot(tangent, tangent) < 1e-12f) {
        tangent = p2 - p1;  // repeated points: fall back to the chord
    }
    // If the chord is zero as well, forward keeps the default of SplineSample.
    if (glm::dot(tangent, tangent) >= 1e-12f) {
        s.forward = glm::normalize(tangent);
    }
    const int n = pointCount();
    const SplinePoint& a = points_[static_cast<std::size_t>(i % n)];
    // The modulo matters on the last segment of a closed curve, whose end is point 0.
    const SplinePoint& b = points_[static_cast<std::size_t>((i + 1) % n)];
    s.size = a.size + (b.size - a.size) * t;
    // Up: the points' normals blended, made square to forward.
    glm::vec3 up = a.normal + (b.normal - a.normal) * t;
    up -= s.forward * glm::dot(up, s.forward);
    // Nothing is left of up when the blended normals cancel out or run along forward. An axis that
    // is not near forward is then squared up instead, so the normalize below never divides by
    // zero.
    if (glm::dot(up, up) < 1e-10f) {
        up = std::abs(s.forward.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
        up -= s.forward * glm::dot(up, s.forward);
    }
    s.up = glm::normalize(up);
    return s;
}

void Spline::BuildTable() const {
    const int segments = segmentCount();
    // Without segments the table is still two zeros, so DistanceAt gives 0 and Travel sees a zero
    // length.
    const int samples = std::max(segments * samplesPerSegment_, 1);
    table_.assign(static_cast<std::size_t>(samples) + 1, 0.0f);
    if (segments == 0) {
        tableValid_ = true;
        return;
    }
    // Summed in double so that long roads keep their precision.
    double total = 0.0;
    glm::vec3 prev = EvaluatePosition(0.0);
    for (int k = 1; k <= samples; ++k) {
        const glm::vec3 p = EvaluatePosition(static_cast<double>(k) / samples);
        total += glm::length(p - prev);
        table_[static_cast<std::size_t>(k)] = static_cast<float>(total);
        prev = p;
    }
    tableValid_ = true;
}

float Spline::DistanceAt(double percent) const {
    if (!tableValid_) {
        BuildTable();
    }
    const double p = std::clamp(std::isnan(percent) ? 0.0 : percent, 0.0, 1.0);
    // With 32 samples, percent 0.52 falls at 16.64, which is 0.64 of the way from entry 16 to
    // entry 17. Percent 1 lands on the last entry and has no next one to blend with.
    const double x = p * static_cast<double>(table_.size() - 1);
    const std::size_t i = std::min(static_cast<std::size_t>(x), table_.size() - 1);
    if (i + 1 >= table_.size()) {
        return table_.back();
    }
    const float f = static_cast<float>(x - static_cast<double>(i));
    return table_[i] + (table_[i + 1] - table_[i]) * f;
}

float Spline::CalculateLength(double from, double to) const {
    return std::abs(DistanceAt(to) - DistanceAt(from));
}

// Inverts the table. For entries 0, 2, 5, 9, a start at distance 2 and a travel of 4, the target
// is 6: it lies a quarter of the way from entry 2 to entry 3, so the percent is 2.25 / 3 = 0.75. A
// closed curve stops at its ends too and does not wrap round.
double Spline::Travel(double start, float distance) const {
    if (!tableValid_) {
        BuildTable();
    }
    const float total = table_.back();
    if (total <= 0.0f || std::isnan(distance)) {
        return std::clamp(std::isnan(start) ? 0.0 : start, 0.0, 1.0);
    }
    const float target = std::clamp(DistanceAt(start) + distance, 0.0f, total);
    // The binary search relies on the entries never decreasing, which holds because they are
    // running sums of lengths.
    auto it = std::lower_bound(table_.begin(), table_.end(), target);
    if (it == table_.begin()) {
        return 0.0;
    }
    if (it == table_.end()) {
        return 1.0;
    }
    const std::size_t i = static_cast<std::size_t>(it - table_.begin()) - 1;
    const float span = table_[i + 1] - table_[i];
    const double f = span > 0.0f ? (target - table_[i]) / span : 0.0;
    return (static_cast<double>(i) + f) / static_cast<double>(table_.size() - 1);
}

}  // namespace tf
