#pragma once

#include <vector>

#include "engine/spline/SplinePoint.h"

namespace tf {

// A Catmull-Rom curve through its control points. Percent 0..1 runs over the segments evenly
// (not by length); an arc-length table, built when first needed, maps distances to percents.
// An open curve's ends are extended by mirroring their neighbours, so it starts and ends at
// its first and last points.
class Spline {
  public:
    static constexpr int kDefaultSamplesPerSegment = 32;

    void SetPoints(std::vector<SplinePoint> points);
    const std::vector<SplinePoint>& points() const { return points_; }
    int pointCount() const { return static_cast<int>(points_.size()); }
    void SetClosed(bool closed);
    bool closed() const { return closed_; }
    // Arc-length table resolution (at least 1).
    void SetSamplesPerSegment(int samples);

    int segmentCount() const;
    SplineSample Evaluate(double percent) const;
    glm::vec3 EvaluatePosition(double percent) const;

    // Length along the curve between two percents (order does not matter).
    float CalculateLength(double from = 0.0, double to = 1.0) const;
    // Distance from percent 0 to `percent`.
    float DistanceAt(double percent) const;
    // The percent `distance` further along from `start` (backwards when negative); clamped to
    // the curve's ends.
    double Travel(double start, float distance) const;

  private:
    // Segment index and local parameter of a percent.
    void Locate(double percent, int& segment, float& t) const;
    const glm::vec3& Control(int index) const;
    glm::vec3 Extended(int index) const;
    void BuildTable() const;

    std::vector<SplinePoint> points_;
    bool closed_ = false;
    int samplesPerSegment_ = kDefaultSamplesPerSegment;
    mutable std::vector<float> table_;  // distance at sample i (percent i / (size - 1))
    mutable bool tableValid_ = false;
};

}  // namespace tf
