/*
 * Places an object on a spline from either a distance or a percent. The setters record in
 * byDistance_ which of the two leads, then call RebuildImmediate, which samples the spline and
 * writes the transform.
 */
#include "engine/spline/SplinePositioner.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"

namespace tf {

void SplinePositioner::SetSpline(SplineComputer* spline) {
    spline_ = spline;
    // Going through SetDistance makes the distance lead again, even after SetPercent.
    SetDistance(distance_);
}

void SplinePositioner::SetDistance(float distance) {
    distance_ = distance;
    byDistance_ = true;
    RebuildImmediate();
}

void SplinePositioner::SetPercent(double percent) {
    percent_ = percent;
    byDistance_ = false;
    if (SplineComputer* s = spline_.get()) {
        distance_ = s->worldSpline().DistanceAt(percent);
    }
    RebuildImmediate();
}

void SplinePositioner::RebuildImmediate() {
    SplineComputer* s = spline_.get();
    if (s == nullptr || s->pointCount() == 0) {
        // Without a spline or points, the transform and the last sample stay as they were.
        return;
    }
    if (byDistance_) {
        percent_ = s->Travel(0.0, distance_);
    }
    sample_ = s->Evaluate(percent_);
    const glm::quat frame = sample_.rotation();
    Transform& t = transform();
    if (applyRotation) {
        t.SetPositionAndRotation(sample_.position + frame * offset, frame);
    } else {
        // The offset is still turned into the curve's frame, though the object keeps its own
        // rotation.
        t.SetPosition(sample_.position + frame * offset);
    }
}

struct SplinePositionerFields {
    static void Register(ComponentBuilder<SplinePositioner>& t) {
        t.Field("spline", &SplinePositioner::spline_);
        t.Property("distance", &SplinePositioner::distance, &SplinePositioner::SetDistance);
        t.Field("applyRotation", &SplinePositioner::applyRotation);
        t.Field("offset", &SplinePositioner::offset);
    }
};

TF_REGISTER_COMPONENT(SplinePositioner, [](auto& t) { SplinePositionerFields::Register(t); });

}  // namespace tf
