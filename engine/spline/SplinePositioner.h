#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/spline/SplineComputer.h"

namespace tf {

// Places its object on a spline at a distance from the spline's start (world units, clamped
// to the ends), facing along the curve. It places the object whenever the distance or the
// spline is set, and on Start.
class SplinePositioner : public Component {
  public:
    SplineComputer* spline() const { return spline_.get(); }
    void SetSpline(SplineComputer* spline);
    float distance() const { return distance_; }
    void SetDistance(float distance);
    // Places by percent instead; distance() then reports the distance of that percent.
    void SetPercent(double percent);
    double percent() const { return percent_; }
    // Also turn the object to face along the curve (on by default).
    bool applyRotation = true;
    // Offset in the curve's frame: x right, y up, z forward.
    glm::vec3 offset{0.0f};

    // The sample the object was last placed at.
    const SplineSample& sample() const { return sample_; }
    void RebuildImmediate();

    void Start() override { RebuildImmediate(); }
    std::string_view TypeName() const override { return "SplinePositioner"; }

  private:
    friend struct SplinePositionerFields;
    Handle<SplineComputer> spline_;
    float distance_ = 0.0f;
    double percent_ = 0.0;
    bool byDistance_ = true;  // the distance decides the place (else the percent does)
    SplineSample sample_;
};

}  // namespace tf
