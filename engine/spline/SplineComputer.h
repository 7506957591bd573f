#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/spline/Spline.h"

namespace tf {

enum class SplineSpace { World = 0, Local = 1 };

// A spline in the scene. Its control points are kept in world space or in the object's local
// space (then the curve moves, turns and scales with the object). Every query answers in
// world space; lengths and distances are world units.
class SplineComputer : public Component {
  public:
    // Points given in `in` are stored in the spline's own space.
    void SetPoints(std::vector<SplinePoint> points, SplineSpace in = SplineSpace::World);
    std::vector<SplinePoint> GetPoints(SplineSpace in = SplineSpace::World) const;
    int pointCount() const { return static_cast<int>(points_.size()); }

    SplineSpace space() const { return space_; }
    // Changing the space keeps the curve where it is in the world.
    void SetSpace(SplineSpace space);
    bool isClosed() const { return closed_; }
    void SetClosed(bool closed);

    SplineSample Evaluate(double percent) const;
    glm::vec3 EvaluatePosition(double percent) const;
    float CalculateLength(double from = 0.0, double to = 1.0) const;
    double Travel(double start, float distance) const;
    // The world-space curve (rebuilt when the points or a local spline's transform change).
    const Spline& worldSpline() const;

    // Content fields: positions only, in the spline's own space.
    std::vector<glm::vec3> pointPositions() const;
    void SetPointPositions(std::vector<glm::vec3> positions);
    int spaceIndex() const { return static_cast<int>(space_); }
    // Content names the space its points are written in: the points are read in it, whatever
    // order the fields arrive in.
    void SetSpaceIndex(int space);
    std::string_view TypeName() const override { return "SplineComputer"; }

  private:
    SplinePoint ToWorld(const SplinePoint& p) const;
    SplinePoint FromWorld(const SplinePoint& p) const;

    std::vector<SplinePoint> points_;  // in space_
    SplineSpace space_ = SplineSpace::World;
    bool closed_ = false;
    mutable Spline world_;
    mutable bool worldValid_ = false;
    mutable unsigned worldVersion_ = 0;
};

}  // namespace tf
