#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "engine/spline/SplinePoint.h"

namespace game {

// A route something moves along: logs on a lane, vehicles on the road, products on a belt.
// Distances are world units from the route's start; positions and directions are world space.
class IPath {
  public:
    virtual ~IPath() = default;
    virtual glm::vec3 GetPointAtDistance(float distance) const = 0;
    virtual glm::vec3 GetDirectionAtDistance(float distance) const = 0;
    virtual float TotalLength() const = 0;
    // A new list on every call: callers take it once.
    virtual std::vector<glm::vec3> GetAllPoints(int resolution) const = 0;
    virtual std::vector<tf::SplinePoint> GetSplinePoints() const = 0;
};

}  // namespace game
