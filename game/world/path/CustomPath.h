#pragma once

#include <vector>

#include "game/world/path/IPath.h"

namespace game {

// A polyline route with its own arc-length arithmetic, for routes made at run time. A closed
// path has one more segment, from the last point back to the first.
class CustomPath : public IPath {
  public:
    // Throws std::invalid_argument with fewer than two points.
    CustomPath(std::vector<glm::vec3> points, bool closed);

    glm::vec3 GetPointAtDistance(float distance) const override;
    glm::vec3 GetDirectionAtDistance(float distance) const override;
    float TotalLength() const override { return totalLength; }
    // A copy of the points; the resolution does not apply to a polyline.
    std::vector<glm::vec3> GetAllPoints(int resolution) const override;
    // Not available for a polyline: throws std::logic_error.
    std::vector<tf::SplinePoint> GetSplinePoints() const override;
    bool IsClosed() const { return isClosed; }

  private:
    void CalculateSegmentLengths();
    // The first segment whose end reaches `distance` (already clamped), or -1.
    int SegmentAt(float distance, float& covered) const;
    const glm::vec3& PointAfter(int segment) const;

    std::vector<glm::vec3> pathPoints;
    std::vector<float> segmentLengths;
    float totalLength = 0.0f;
    bool isClosed = false;
};

}  // namespace game
