#pragma once

#include "engine/scene/Handle.h"
#include "engine/spline/SplineComputer.h"
#include "game/world/path/IPath.h"

namespace game {

// A route drawn in the scene as a spline. Its length is measured once, when it is wrapped.
class SplinePath : public IPath {
  public:
    explicit SplinePath(tf::SplineComputer* spline);

    glm::vec3 GetPointAtDistance(float distance) const override;
    glm::vec3 GetDirectionAtDistance(float distance) const override;
    float TotalLength() const override { return totalLength; }
    // From percent 0 in steps of 1 / resolution (accumulated in double) while <= 1.
    std::vector<glm::vec3> GetAllPoints(int resolution) const override;
    std::vector<tf::SplinePoint> GetSplinePoints() const override;
    tf::SplineComputer* GetSplineComputer() const { return spline.get(); }

  private:
    tf::Handle<tf::SplineComputer> spline;
    float totalLength = 0.0f;
};

}  // namespace game
