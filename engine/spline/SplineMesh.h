#pragma once

#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/spline/SplineComputer.h"

namespace tf {

class RibbonRenderer;

// How a flat band (a river, a road) is cut from a spline.
struct RibbonSettings {
    float width = 4.0f;     // full width; each point's size scales it
    int resolution = 10;    // samples per spline segment (at least 1)
    float uvScale = 0.25f;  // texture v per world unit along the band; u runs 0..1 across
    double clipFrom = 0.0;  // the part of the spline covered, in percent
    double clipTo = 1.0;
    float verticalOffset = 0;  // lift along the curve's up
};

// The band's vertices in the space of `space` (a transform's local space, or world when
// null): two vertices per sample, left then right, cut exactly at the clip percents. Fewer
// than two control points or an empty clip range give an empty mesh. Triangles face up.
void BuildSplineRibbon(const SplineComputer& spline, const RibbonSettings& settings,
                       const Transform* space, MeshData& out);

// Produces the band of a spline for the renderer: `Build` fills mesh data in this object's
// local space, `ApplyTo` hands the sampled centre line to a ribbon renderer.
class SplineMesh : public Component {
  public:
    SplineComputer* spline() const { return spline_.get(); }
    void SetSpline(SplineComputer* spline) { spline_ = spline; }
    // The band's settings (each also a content field of the same name).
    float width = 4.0f;
    int resolution = 10;
    float uvScale = 0.25f;
    double clipFrom = 0.0;
    double clipTo = 1.0;
    float verticalOffset = 0.0f;
    RibbonSettings settings() const {
        return {width, resolution, uvScale, clipFrom, clipTo, verticalOffset};
    }

    void Build(MeshData& out) const;
    // Points of the whole spline in the renderer's local space; clip as length fractions.
    void ApplyTo(RibbonRenderer& ribbon) const;

    std::string_view TypeName() const override { return "SplineMesh"; }

  private:
    friend struct SplineMeshFields;
    Handle<SplineComputer> spline_;
};

}  // namespace tf
