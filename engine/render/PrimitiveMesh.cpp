/*
 * Generates the vertices and indices of the primitive shapes and maps shapes to their names and
 * back. BuildPrimitiveMesh combines a few generators (flat faces, discs, sides, sphere bands) that
 * append to one MeshData, so a cylinder is one side plus two discs. Parts share no vertices, which
 * lets a rim have one normal on the side and another on the cap. Every triangle passes through
 * Triangle, which settles the winding, so generators only supply an outward direction.
 */
#include "engine/render/PrimitiveMesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace tf {

namespace {

// Indexed by the value of PrimitiveShape, so the order must match the enum: "cone" at index 2 is
// PrimitiveShape::Cone.
constexpr std::array<std::string_view, 7> kShapeNames = {"box",     "cylinder", "cone", "sphere",
                                                         "capsule", "plane",    "quad"};

std::uint32_t Add(MeshData& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    m.vertices.push_back({p, n, uv});
    return static_cast<std::uint32_t>(m.vertices.size() - 1);
}

// Adds the triangle a, b, c, reordered if needed so that it faces along `outward`.
void Triangle(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, glm::vec3 outward) {
    const glm::vec3 pa = m.vertices[a].position;
    const glm::vec3 n = glm::cross(m.vertices[b].position - pa, m.vertices[c].position - pa);
    if (glm::dot(n, outward) < 0.0f) {
        std::swap(b, c);
    }
    m.indices.insert(m.indices.end(), {a, b, c});
}

// `u` and `v` are half extents: u = (0, 0, 0.5) and v = (0, 0.5, 0) give a 1 by 1 square. They
// also set the directions in which the texture coordinates grow.
void Face(MeshData& m, glm::vec3 centre, glm::vec3 u, glm::vec3 v, glm::vec3 n) {
    const auto a = Add(m, centre - u - v, n, {0, 0});
    const auto b = Add(m, centre + u - v, n, {1, 0});
    const auto c = Add(m, centre + u + v, n, {1, 1});
    const auto d = Add(m, centre - u + v, n, {0, 1});
    Triangle(m, a, b, c, n);
    Triangle(m, a, c, d, n);
}

// On all six faces cross(u, v) points into the box, so a texture is not mirrored on one face
// relative to another. Triangle corrects the winding but not the image, so flipping a single axis
// here would mirror that face's texture.
void BuildBox(MeshData& m) {
    const float h = 0.5f;
    Face(m, {h, 0, 0}, {0, 0, h}, {0, h, 0}, {1, 0, 0});
    Face(m, {-h, 0, 0}, {0, 0, -h}, {0, h, 0}, {-1, 0, 0});
    Face(m, {0, h, 0}, {h, 0, 0}, {0, 0, h}, {0, 1, 0});
    Face(m, {0, -h, 0}, {h, 0, 0}, {0, 0, -h}, {0, -1, 0});
    Face(m, {0, 0, h}, {-h, 0, 0}, {0, h, 0}, {0, 0, 1});
    Face(m, {0, 0, -h}, {h, 0, 0}, {0, h, 0}, {0, 0, -1});
}

// Angle 0 lies on +x and turns towards +z: with 12 segments, i = 3 is a quarter turn, at z =
// radius. i = segments comes back to the start, up to rounding.
glm::vec3 Around(int i, int segments, float radius, float y) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    return {std::cos(a) * radius, y, std::sin(a) * radius};
}

// `facing` is the normal's y, 1 for a top and -1 for a bottom.
void Disc(MeshData& m, int segments, float y, float facing) {
    const glm::vec3 n{0, facing, 0};
    const auto centre = Add(m, {0, y, 0}, n, {0.5f, 0.5f});
    for (int i = 0; i < segments; ++i) {
        const glm::vec3 p0 = Around(i, segments, 0.5f, y);
        const glm::vec3 p1 = Around(i + 1, segments, 0.5f, y);
        const auto a = Add(m, p0, n, {p0.x + 0.5f, p0.z + 0.5f});
        const auto b = Add(m, p1, n, {p1.x + 0.5f, p1.z + 0.5f});
        Triangle(m, centre, a, b, n);
    }
}

// The side of a cylinder or cone between heights y0 (radius r0) and y1 (radius r1), faceted:
// each side has its own normal, which reads better in a low-poly look than smooth shading.
void Side(MeshData& m, int segments, float y0, float r0, float y1, float r1) {
    for (int i = 0; i < segments; ++i) {
        const glm::vec3 a0 = Around(i, segments, r0, y0), b0 = Around(i + 1, segments, r0, y0);
        const glm::vec3 a1 = Around(i, segments, r1, y1), b1 = Around(i + 1, segments, r1, y1);
        // The sum points at the middle of the side. With 3 or more segments the two directions are
        // at most 120 degrees apart, so it is long enough to normalize.
        const glm::vec3 mid = Around(i, segments, 1.0f, 0.0f) + Around(i + 1, segments, 1.0f, 0.0f);
        // Tilts the normal up as the side narrows: (0.5 - 0) / 1 = 0.5 for the cone, 0 for a
        // cylinder. The lower bound prevents 0 / 0 when both heights are equal, as in a capsule of
        // aspect 1.
        const glm::vec3 slope{0, (r0 - r1) / std::max(y1 - y0, 1e-4f), 0};
        const glm::vec3 n = glm::normalize(glm::normalize(mid) + slope);
        const float u0 = static_cast<float>(i) / static_cast<float>(segments);
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        const auto ia0 = Add(m, a0, n, {u0, 0}), ib0 = Add(m, b0, n, {u1, 0});
        const auto ia1 = Add(m, a1, n, {u0, 1}), ib1 = Add(m, b1, n, {u1, 1});
        Triangle(m, ia0, ib0, ib1, n);
        // At a cone's tip both upper corners coincide, so the second triangle would have no area.
        if (r1 > 0.0f) {
            Triangle(m, ia0, ib1, ia1, n);
        }
    }
}

// Latitude rings from angle lat0 to lat1 (radians from the south pole) of a sphere of radius
// 0.5 whose centre is at height `centreY`: smooth normals for the round shapes.
void SphereBand(MeshData& m, int segments, int rings, float lat0, float lat1, float centreY) {
    // The mesh may already hold other parts, such as a capsule's lower cap and side, so indices
    // count from here.
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (int r = 0; r <= rings; ++r) {
        const float lat = lat0 + (lat1 - lat0) * static_cast<float>(r) / static_cast<float>(rings);
        const float y = -std::cos(lat) * 0.5f;
        const float radius = std::sin(lat) * 0.5f;
        // The first column is repeated at the end so that the texture's u reaches 1 there; sharing
        // it would run the last strip backwards from near 1 to 0.
        for (int i = 0; i <= segments; ++i) {
            glm::vec3 p = Around(i, segments, radius, y);
            // Taken before the shift by `centreY`, while `p` is still relative to the sphere's
            // centre.
            const glm::vec3 n = glm::length(p) > 0.0f ? glm::normalize(p) : glm::vec3(0, 1, 0);
            p.y += centreY;
            Add(m, p, n,
                {static_cast<float>(i) / static_cast<float>(segments), lat / glm::pi<float>()});
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r) {
        for (int i = 0; i < segments; ++i) {
            const std::uint32_t a = base + static_cast<std::uint32_t>(r) * row + i;
            const std::uint32_t b = a + 1, c = a + row, d = a + row + 1;
            const glm::vec3 out = m.vertices[a].normal + m.vertices[d].normal;
            // At the south pole a and b meet in one point, at the north pole c and d, and the
            // triangle on that edge is dropped. The tolerance is needed because the sine of a
            // float pi is not exactly zero.
            if (glm::length(m.vertices[a].position - m.vertices[b].position) > 1e-6f) {
                Triangle(m, a, b, d, out);
            }
            if (glm::length(m.vertices[c].position - m.vertices[d].position) > 1e-6f) {
                Triangle(m, a, d, c, out);
            }
        }
    }
}

}  // namespace

// The match is exact and case-sensitive: "Box" gives nullopt.
std::optional<PrimitiveShape> ParsePrimitiveShape(std::string_view name) {
    for (std::size_t i = 0; i < kShapeNames.size(); ++i) {
        if (kShapeNames[i] == name) {
            return static_cast<PrimitiveShape>(i);
        }
    }
    return std::nullopt;
}

std::string_view PrimitiveShapeName(PrimitiveShape shape) {
    return kShapeNames[static_cast<std::size_t>(shape)];
}

MeshData BuildPrimitiveMesh(PrimitiveShape shape, int segments, float aspect) {
    const int n = std::clamp(segments, 3, 64);
    MeshData m;
    switch (shape) {
        case PrimitiveShape::Box:
            BuildBox(m);
            break;
        case PrimitiveShape::Cylinder:
            Side(m, n, -0.5f, 0.5f, 0.5f, 0.5f);
            Disc(m, n, 0.5f, 1.0f);
            Disc(m, n, -0.5f, -1.0f);
            break;
        case PrimitiveShape::Cone:
            Side(m, n, -0.5f, 0.5f, 0.5f, 0.0f);
            Disc(m, n, -0.5f, -1.0f);
            break;
        case PrimitiveShape::Sphere:
            // Latitude spans half a turn, so half as many rings keep the steps even: 12 segments
            // and 6 rings are both 30 degrees.
            SphereBand(m, n, std::max(2, n / 2), 0.0f, glm::pi<float>(), 0.0f);
            break;
        case PrimitiveShape::Capsule: {
            // Built `aspect` units tall and 1 wide, then squeezed to 1 tall.
            const float a = std::max(aspect, 1.0f);
            // Half the straight part's length. Aspect 2 gives 0.5: the caps, centred at -0.5 and
            // 0.5, reach -1 and 1, and dividing by 2 brings them to -0.5 and 0.5.
            const float half = (a - 1.0f) * 0.5f;
            const int rings = std::max(2, n / 4);
            SphereBand(m, n, rings, 0.0f, glm::half_pi<float>(), -half);
            Side(m, n, -half, 0.5f, half, 0.5f);
            SphereBand(m, n, rings, glm::half_pi<float>(), glm::pi<float>(), half);
            for (auto& v : m.vertices) {
                v.position.y /= a;
                // Normals scale inversely to positions: y is multiplied where the position was
                // divided, or the lighting would not fit the squeezed surface.
                v.normal = glm::normalize(glm::vec3(v.normal.x, v.normal.y * a, v.normal.z));
            }
            break;
        }
        case PrimitiveShape::Plane:
            Face(m, {0, 0, 0}, {0.5f, 0, 0}, {0, 0, 0.5f}, {0, 1, 0});
            break;
        case PrimitiveShape::Quad:
            Face(m, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
            break;
    }
    return m;
}

}  // namespace tf
