#pragma once

#include <glm/vec3.hpp>

#include <string>

#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/Component.h"

namespace tf {

// Draws a procedural primitive at its object's transform. `size` is the primitive's extent in
// local units (a box's edges; a cylinder's diameter, height and depth; a plane's x and z).
class MeshRenderer : public Component {
  public:
    MeshRenderer() { SetKind(ComponentKind::MeshRenderer); }
    std::string_view TypeName() const override { return "MeshRenderer"; }

    PrimitiveShape shape = PrimitiveShape::Box;
    glm::vec3 size{1.0f};
    int segments = 12;
    Material material;

    std::string shapeName() const { return std::string(PrimitiveShapeName(shape)); }
    // An unknown name logs one warning and keeps the current shape.
    void SetShapeName(std::string name);
};

}  // namespace tf
