/*
 * Loads render components from inline JSON and checks the fields they end up with, then cuts a
 * ribbon along a known path and checks the vertices. The component tests need the prefab fixture,
 * which turns JSON into a GameObject. The ribbon test calls the geometry function directly and
 * needs no scene.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/InlinePrefab.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RibbonRenderer.h"

namespace tf {
namespace {

using RenderComponentsTest = test::InlinePrefabTest;

TEST_F(RenderComponentsTest, LoadFromContentAndCloneWithEveryField) {
    GameObject* go = Load(R"({"name": "Tree", "components": [
        {"type": "MeshRenderer", "shape": "cone", "size": [2, 4, 2], "segments": 7,
         "material": {"color": "#3C8D2F", "texture": "Textures/bark", "transparent": true,
                      "lit": false, "uvScroll": [0, 0.5]}},
        {"type": "Light", "intensity": 0.8},
        {"type": "RibbonRenderer", "points": [[0, 0, 0], [10, 0, 0]], "width": 3,
         "clipEnd": 0.5}]})");
    // Fatal, because the loop header below already dereferences go to clone it.
    ASSERT_NE(go, nullptr);
    // The same checks run on the loaded object and on its clone, so a field that loads but is not
    // copied fails on the second pass.
    for (GameObject* obj : {go, Instantiate(*go)}) {
        const auto* mesh = obj->GetComponent<MeshRenderer>();
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->shape, PrimitiveShape::Cone);
        EXPECT_EQ(mesh->size, glm::vec3(2, 4, 2));
        EXPECT_EQ(mesh->segments, 7);
        // Green is the second byte: 0x8D is 141, and 141 / 255 is about 0.553, with no
        // colour-space conversion applied.
        EXPECT_NEAR(mesh->material.color.y, 0x8D / 255.0f, 1e-6f);
        EXPECT_EQ(mesh->material.texture, "Textures/bark");
        EXPECT_TRUE(mesh->material.transparent);
        EXPECT_FALSE(mesh->material.lit);
        EXPECT_TRUE(mesh->material.castShadow);  // left out: default
        EXPECT_EQ(mesh->material.uvScroll, glm::vec2(0, 0.5f));
        EXPECT_FLOAT_EQ(obj->GetComponent<Light>()->intensity, 0.8f);
        const auto* ribbon = obj->GetComponent<RibbonRenderer>();
        EXPECT_EQ(ribbon->points.size(), 2u);
        EXPECT_FLOAT_EQ(ribbon->clipEnd, 0.5f);
    }
}

TEST_F(RenderComponentsTest, BadShapeOrMaterialLogsAndKeepsDefaults) {
    // The capture must exist before Load, since the messages are logged while the components are
    // read.
    LogCapture log;
    GameObject* go = Load(R"({"name": "Odd", "components": [
        {"type": "MeshRenderer", "shape": "teapot", "material": {"colour": "#FF0000"}}]})");
    ASSERT_NE(go, nullptr);
    const auto* mesh = go->GetComponent<MeshRenderer>();
    EXPECT_EQ(mesh->shape, PrimitiveShape::Box);
    EXPECT_EQ(mesh->material.color, glm::vec4(1.0f));
    EXPECT_TRUE(log.Contains("teapot"));
    // Two faults are planted, the unknown shape and the misspelt "colour" key, and each has to
    // leave a line. The levels are added up so that either may be a warning or an error.
    EXPECT_GE(log.CountAt(LogLevel::Warning) + log.CountAt(LogLevel::Error), 2);
}

// One clip range with its expected result. firstX and lastX are on the centre line, halfway
// between the two vertices of the first and last pair.
struct RibbonCase {
    float clipStart, clipEnd;
    std::size_t vertices;
    float firstX, lastX;
};

// The path is 20 units long, so a clip value of 0.25 falls 5 units along, at x = 5, and 0.75 falls
// 15 units along, past the corner at x = 10. That range needs a pair at the start, the corner and
// the end, which makes 6 vertices.
TEST(RibbonTest, ClipRangeCutsTheBandExactly) {
    // An L-shaped path: 10 units along x, then 10 along z.
    const std::vector<glm::vec3> path{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    const RibbonCase cases[] = {
        {0.0f, 1.0f, 6, 0.0f, 10.0f},    // whole band, one pair per point
        {0.0f, 0.25f, 4, 0.0f, 5.0f},    // stops halfway along the first leg
        {0.25f, 0.75f, 6, 5.0f, 10.0f},  // starts and ends inside legs, keeps the corner
        {0.6f, 0.6f, 0, 0, 0},           // empty range
        {0.8f, 0.2f, 0, 0, 0},           // reversed range
    };
    // Shared by all the cases, so BuildRibbon has to replace old contents: the empty range comes
    // right after a case that left 6 vertices.
    std::vector<RibbonVertex> out;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clipStart << ".." << c.clipEnd);
        BuildRibbon(path, 2.0f, c.clipStart, c.clipEnd, 4.0f, out);
        ASSERT_EQ(out.size(), c.vertices);
        if (out.empty()) {
            continue;
        }
        EXPECT_NEAR((out.front().position.x + out[1].position.x) * 0.5f, c.firstX, 1e-4f);
        EXPECT_NEAR((out[out.size() - 2].position.x + out.back().position.x) * 0.5f, c.lastX,
                    1e-4f);
        EXPECT_NEAR(glm::distance(out[0].position, out[1].position), 2.0f, 1e-4f);
        // v is the distance along the whole path divided by 4, not restarted at the cut: a start
        // of 0.25 gives 5 / 4 = 1.25.
        EXPECT_NEAR(out.front().v, c.clipStart * 20.0f / 4.0f, 1e-4f);
    }
    // A single point, or two equal ones, gives no direction to widen the band across, so nothing
    // is built.
    BuildRibbon({{1, 0, 0}}, 2.0f, 0.0f, 1.0f, 4.0f, out);
    EXPECT_TRUE(out.empty());
    BuildRibbon({{1, 0, 0}, {1, 0, 0}}, 2.0f, 0.0f, 1.0f, 4.0f, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace tf
