/*
 * Lets content give a mesh renderer's shape by name, and its size, segments and material as plain
 * fields.
 */
#include "engine/render/MeshRenderer.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/prefab/ComponentBuilder.h"

namespace tf {

void MeshRenderer::SetShapeName(std::string name) {
    if (const auto parsed = ParsePrimitiveShape(name)) {
        shape = *parsed;
        return;
    }
    LogWarning(
        fmt::format("MeshRenderer: unknown shape \"{}\" (box, cylinder, cone, sphere, "
                    "capsule, plane, quad)",
                    name));
}

TF_REGISTER_COMPONENT(MeshRenderer, [](auto& t) {
    // A property, not a field: the member is an enum, and the setter turns the text into it or
    // keeps the old shape.
    t.Property("shape", &MeshRenderer::shapeName, &MeshRenderer::SetShapeName)
        .Field("size", &MeshRenderer::size)
        .Field("segments", &MeshRenderer::segments)
        .Field("material", &MeshRenderer::material);
})

}  // namespace tf
