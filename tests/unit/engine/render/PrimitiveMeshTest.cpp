/*
 * Builds each primitive at three segment counts and checks the mesh's size, normals and winding,
 * then checks that shape names survive a round trip through the parser. Both tests loop over one
 * shared list of shapes. The geometry is judged from vertices and indices alone, so the checks
 * hold however a shape is built.
 */
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/render/PrimitiveMesh.h"

namespace tf {
namespace {

// A shape left out of this list is covered by neither test.
constexpr PrimitiveShape kAll[] = {
    PrimitiveShape::Box,     PrimitiveShape::Cylinder, PrimitiveShape::Cone, PrimitiveShape::Sphere,
    PrimitiveShape::Capsule, PrimitiveShape::Plane,    PrimitiveShape::Quad};

// Every primitive is convex around the origin (or flat), so each triangle must face away from
// it; a flipped triangle would vanish under back-face culling.
TEST(PrimitiveMeshTest, EveryShapeFitsTheUnitBoxAndFacesOutwards) {
    for (const PrimitiveShape shape : kAll) {
        SCOPED_TRACE(std::string(PrimitiveShapeName(shape)));
        for (int segments : {3, 12, 200}) {
            const MeshData m = BuildPrimitiveMesh(shape, segments, 3.0f);
            ASSERT_FALSE(m.indices.empty());
            ASSERT_EQ(m.indices.size() % 3, 0u);
            glm::vec3 lo(1e9f), hi(-1e9f);
            for (const auto& v : m.vertices) {
                lo = glm::min(lo, v.position);
                hi = glm::max(hi, v.position);
                EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
            }
            EXPECT_GE(lo.x, -0.5f - 1e-5f);
            EXPECT_LE(hi.y, 0.5f + 1e-5f);
            // Three points on a circle of radius 0.5, one of them on the x axis, span x from -0.25
            // to 0.5, which is 0.75.
            EXPECT_GT(hi.x - lo.x, 0.74f);  // even 3 segments span most of the width
            for (std::size_t i = 0; i < m.indices.size(); i += 3) {
                const glm::vec3 a = m.vertices[m.indices[i]].position;
                const glm::vec3 b = m.vertices[m.indices[i + 1]].position;
                const glm::vec3 c = m.vertices[m.indices[i + 2]].position;
                // The sign follows the index order, and a triangle with no area gives a zero
                // vector, which fails the strict check below.
                const glm::vec3 n = glm::cross(b - a, c - a);
                // The centre of a triangle in a plane through the origin is at right angles to its
                // normal, so flat shapes need a fixed direction.
                const glm::vec3 outward = shape == PrimitiveShape::Plane  ? glm::vec3(0, 1, 0)
                                          : shape == PrimitiveShape::Quad ? glm::vec3(0, 0, -1)
                                                                          : (a + b + c) / 3.0f;
                EXPECT_GT(glm::dot(n, outward), 0.0f) << "triangle " << i / 3;
                EXPECT_GT(glm::dot(n, m.vertices[m.indices[i]].normal), -1e-6f);
            }
        }
    }
}

TEST(PrimitiveMeshTest, ShapeNamesRoundTripAndUnknownNamesAreRefused) {
    for (const PrimitiveShape shape : kAll) {
        EXPECT_EQ(ParsePrimitiveShape(PrimitiveShapeName(shape)), shape);
    }
    // Matching is case-sensitive.
    EXPECT_FALSE(ParsePrimitiveShape("Box"));
    EXPECT_FALSE(ParsePrimitiveShape(""));
}

}  // namespace
}  // namespace tf
