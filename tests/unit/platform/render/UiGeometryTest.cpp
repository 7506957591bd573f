#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/UiGeometry.h"

namespace tf::platform {
namespace {

// A 100x60 sprite at the atlas's top-left quarter, 20 px borders on every side.
const SpriteUv kSprite{{0.0f, 0.0f}, {0.5f, 0.5f}, {100.0f, 60.0f}, {20, 20, 20, 20}};

float Area(const std::vector<UiCorner>& t) {
    float a = 0.0f;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const glm::vec2 u = t[i + 1].position - t[i].position;
        const glm::vec2 v = t[i + 2].position - t[i].position;
        a += 0.5f * std::abs(u.x * v.y - u.y * v.x);
    }
    return a;
}

TEST(UiGeometryTest, SlicedKeepsCornerSizeAndShrinksBordersOnSmallRects) {
    std::vector<UiCorner> out;
    ImageShape sliced;
    sliced.type = ImageType::Sliced;
    BuildImageTriangles({{0, 0}, {300, 200}}, kSprite, sliced, out);
    ASSERT_EQ(out.size(), 9u * 6u);
    EXPECT_NEAR(Area(out), 300.0f * 200.0f, 1e-2f);
    // The lower-left corner piece is 20x20 units and maps to the sprite's 20x20 pixel corner.
    EXPECT_EQ(out[0].position, glm::vec2(0, 0));
    EXPECT_EQ(out[2].position, glm::vec2(20, 20));
    EXPECT_NEAR(out[2].uv.x, 0.5f * 20.0f / 100.0f, 1e-6f);
    EXPECT_NEAR(out[0].uv.y, 0.5f, 1e-6f);  // the sprite's bottom row
    // Narrower than both borders together: borders shrink in proportion, no inverted middle.
    out.clear();
    BuildImageTriangles({{0, 0}, {30, 200}}, kSprite, sliced, out);
    EXPECT_NEAR(Area(out), 30.0f * 200.0f, 1e-2f);
    for (const auto& c : out) {
        EXPECT_GE(c.position.x, 0.0f);
        EXPECT_LE(c.position.x, 30.0f);
    }
}

TEST(UiGeometryTest, FillsCoverTheirAmount) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        float area;  // fraction of the rectangle
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, 0.25f},  {FillMethod::Horizontal, 1, 0.25f, 0.25f},
        {FillMethod::Vertical, 0, 0.6f, 0.6f},      {FillMethod::Radial360, 0, 0.5f, 0.5f},
        {FillMethod::Radial360, 2, 0.125f, 0.125f}, {FillMethod::Radial360, 0, 1.0f, 1.0f},
        {FillMethod::Radial360, 0, 0.0f, 0.0f},     {FillMethod::Horizontal, 0, 1.7f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " " << c.amount);
        ImageShape shape;
        shape.type = ImageType::Filled;
        shape.fillMethod = c.method;
        shape.fillOrigin = c.origin;
        shape.fillAmount = c.amount;
        std::vector<UiCorner> out;
        BuildImageTriangles({{10, 10}, {80, 40}}, kSprite, shape, out);
        EXPECT_NEAR(Area(out), c.area * 80.0f * 40.0f, 0.5f);
    }
    // Filling from the right keeps the right edge.
    ImageShape right;
    right.type = ImageType::Filled;
    right.fillOrigin = 1;
    right.fillAmount = 0.25f;
    std::vector<UiCorner> out;
    BuildImageTriangles({{0, 0}, {100, 10}}, kSprite, right, out);
    float minX = 1e9f;
    for (const auto& c : out) {
        minX = std::min(minX, c.position.x);
    }
    EXPECT_NEAR(minX, 75.0f, 1e-4f);
}

TEST(UiGeometryTest, PreserveAspectCentresTheSprite) {
    ImageShape shape;
    shape.preserveAspect = true;
    std::vector<UiCorner> out;
    BuildImageTriangles({{0, 0}, {200, 200}}, kSprite, shape, out);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_NEAR(out[0].position.y, (200.0f - 120.0f) / 2.0f, 1e-4f);  // 100x60 scaled to 200x120
    EXPECT_NEAR(Area(out), 200.0f * 120.0f, 1e-2f);
    out.clear();
    BuildImageTriangles({{0, 0}, {0, 50}}, kSprite, shape, out);
    EXPECT_TRUE(out.empty());  // an empty rectangle draws nothing
}

}  // namespace
}  // namespace tf::platform
