#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace tf {

// A flat band along a polyline in local space (a river or a road from a spline): `width` wide,
// lying in the plane its local up axis spans. Only the part between the clip fractions of its
// length is drawn, so a road can grow as it unlocks. The texture repeats every `uvLength` units
// along the band.
class RibbonRenderer : public Component {
  public:
    RibbonRenderer() { SetKind(ComponentKind::RibbonRenderer); }
    std::string_view TypeName() const override { return "RibbonRenderer"; }

    std::vector<glm::vec3> points;
    float width = 4.0f;
    float clipStart = 0.0f;
    float clipEnd = 1.0f;
    float uvLength = 4.0f;
    Material material;

    // Bumped when `points` or `width` change from code so the renderer rebuilds the band.
    void MarkChanged() { ++version_; }
    unsigned version() const { return version_; }

  private:
    unsigned version_ = 0;
};

// The band as triangles: two vertices per kept point, cut exactly at the clip fractions.
// Fewer than two points, a zero length or an empty clip range give nothing.
struct RibbonVertex {
    glm::vec3 position;
    glm::vec3 normal;
    float u;  // across, 0..1
    float v;  // along, in units of uvLength
};
void BuildRibbon(const std::vector<glm::vec3>& points, float width, float clipStart, float clipEnd,
                 float uvLength, std::vector<RibbonVertex>& out);

}  // namespace tf
