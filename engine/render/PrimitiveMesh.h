#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tf {

enum class PrimitiveShape { Box, Cylinder, Cone, Sphere, Capsule, Plane, Quad };

std::optional<PrimitiveShape> ParsePrimitiveShape(std::string_view name);
std::string_view PrimitiveShapeName(PrimitiveShape shape);

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

// A triangle mesh. Triangles wind so that cross(b - a, c - a) points out of the surface.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// Unit primitives centred on the origin, fitting the box -0.5..0.5 on every axis (a mesh
// renderer scales them to its size). Round shapes go around the y axis with `segments` sides
// (clamped to 3..64); the cone's tip points up, the plane faces up, the quad faces -z (towards
// a camera looking along +z). A capsule `aspect` times as tall as wide keeps round caps when it
// is later scaled by (d, aspect * d, d); other shapes ignore `aspect`.
MeshData BuildPrimitiveMesh(PrimitiveShape shape, int segments, float aspect = 2.0f);

}  // namespace tf
