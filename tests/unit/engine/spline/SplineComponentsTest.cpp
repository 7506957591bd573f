/*
 * Checks the scene side of splines: a curve held by a component, an object placed at a distance
 * along it, and strip geometry built from it. The tests build GameObjects, attach components, move
 * transforms and compare the resulting world or local coordinates with values worked out by hand.
 * Points go into a SplineComputer first; SplinePositioner and SplineMesh then read it through
 * SetSpline, or by name when the objects come from JSON. The fixture's Engine exists before
 * objects are created, and the content test also steps it once before looking at the result.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/RibbonRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineMesh.h"
#include "engine/spline/SplinePositioner.h"

namespace tf {
namespace {

// Compares axis by axis, so a failure names the component that is off. The default tolerance of a
// thousandth leaves room for float error from transforms; directions at curve ends pass a wider
// one.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Each position becomes a point with +y as its normal and size 1, so the tests vary the path and
// nothing else.
std::vector<SplinePoint> Line(std::initializer_list<glm::vec3> positions) {
    std::vector<SplinePoint> out;
    for (const glm::vec3& p : positions) {
        out.push_back({p, {0, 1, 0}, 1.0f});
    }
    return out;
}

class SplineComponents : public ::testing::Test {
  protected:
    Engine engine;
};

TEST_F(SplineComponents, LocalSplineMovesAndTurnsWithItsObject) {
    GameObject* road = GameObject::Create("Road");
    auto* spline = road->AddComponent<SplineComputer>();
    spline->SetSpace(SplineSpace::Local);
    spline->SetPoints(Line({{0, 0, 0}, {0, 0, 10}}), SplineSpace::Local);
    ExpectNear(spline->EvaluatePosition(1.0), {0, 0, 10});
    road->transform().SetPosition({100, 0, 0});
    road->transform().SetEulerAngles({0, 90, 0});  // +z turns to +x
    // The 90 degree turn takes the local end (0, 0, 10) to (10, 0, 0), and the object's position
    // adds 100 on x, giving 110.
    ExpectNear(spline->EvaluatePosition(1.0), {110, 0, 0});
    ExpectNear(spline->GetPoints(SplineSpace::World)[1].position, {110, 0, 0});
    ExpectNear(spline->GetPoints(SplineSpace::Local)[1].position, {0, 0, 10});
    // Switching to world space keeps the curve in place.
    spline->SetSpace(SplineSpace::World);
    // Were the points still tied to the object, moving it back to the origin would pull the end to
    // (10, 0, 0). Staying at 110 shows that the switch stored the turned and shifted points.
    road->transform().SetPosition({0, 0, 0});
    ExpectNear(spline->EvaluatePosition(1.0), {110, 0, 0});
}

TEST_F(SplineComponents, PositionerPlacesItsObjectAtADistanceFacingAlong) {
    GameObject* road = GameObject::Create("Road");
    auto* spline = road->AddComponent<SplineComputer>();
    spline->SetPoints(Line({{0, 0, 0}, {30, 0, 0}, {30, 0, 30}}));
    GameObject* truck = GameObject::Create("Truck");
    auto* positioner = truck->AddComponent<SplinePositioner>();
    positioner->SetSpline(spline);
    positioner->SetDistance(10.0f);
    // The length is measured, not taken as 30 + 30, because the curve need not follow the straight
    // corner between the points.
    const float total = spline->CalculateLength();
    // Percent is not simply distance divided by length, so the check measures the curve from 0 up
    // to the chosen percent and expects the 10 units back.
    EXPECT_NEAR(spline->CalculateLength(0.0, positioner->percent()), 10.0f, 0.01f);
    ExpectNear(truck->transform().position(), spline->EvaluatePosition(positioner->percent()));
    ExpectNear(truck->transform().forward(), spline->Evaluate(positioner->percent()).forward);
    EXPECT_GT(truck->transform().forward().x, 0.7f);
    positioner->SetDistance(total + 50.0f);  // clamped to the end
    ExpectNear(truck->transform().position(), {30, 0, 30});
    ExpectNear(truck->transform().forward(), {0, 0, 1}, 1e-2f);
    // At the end the truck faces +z, and with y up its right is +x, so an offset of 2 moves it
    // from x = 30 to x = 32.
    positioner->offset = {2, 0, 0};  // to the right of the way forward
    // The offset is a plain field written directly, so the rebuild is requested here before the
    // position is read.
    positioner->RebuildImmediate();
    ExpectNear(truck->transform().position(), {32, 0, 30}, 1e-2f);
}

TEST_F(SplineComponents, PositionerFromContentPlacesOnStartWhateverTheFieldOrder) {
    // nlohmann::json keeps object keys sorted, so "distance" comes before "spline" however the
    // text orders them. The positioner therefore has to cope with a distance that arrives before
    // there is a curve to measure.
    const char* json = R"({"name": "Lane", "children": [
        {"name": "Path", "components": [{"type": "SplineComputer",
            "points": [[0, 0, 0], [0, 0, 20]], "space": 1}]},
        {"name": "Boat", "components": [{"type": "SplinePositioner",
            "distance": 5, "spline": "Path"}]}]})";
    auto templ = PrefabLibrary::Instance().Parse(nlohmann::json::parse(json), "lane");
    ASSERT_NE(templ, nullptr);
    GameObject* lane = Instantiate(*templ, nullptr);
    lane->transform().SetPosition({0, 3, 0});
    // The lane is raised after instantiation, and the position is read after one step. Five units
    // along +z plus the height of 3 give (0, 3, 5).
    engine.Step(0.02);
    ExpectNear(lane->Find("Boat")->transform().position(), {0, 3, 5});
}

TEST_F(SplineComponents, RibbonCoversTheClipRangeWithWidthUvsAndUpFacingTriangles) {
    GameObject* river = GameObject::Create("River");
    auto* spline = river->AddComponent<SplineComputer>();
    spline->SetPoints(Line({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}));
    RibbonSettings settings;
    settings.width = 4.0f;
    settings.resolution = 4;
    settings.uvScale = 0.5f;
    settings.clipFrom = 0.1;
    settings.clipTo = 0.8;
    MeshData mesh;
    BuildSplineRibbon(*spline, settings, nullptr, mesh);
    // Fewer than four vertices would make the indexing below invalid, and an empty mesh would wrap
    // the unsigned size() / 2 - 1 around.
    ASSERT_GE(mesh.vertices.size(), 4u);
    // Vertices come in left and right pairs, and each neighbouring two pairs form a quad of two
    // triangles. Four vertices make one quad and 6 indices; six vertices make two quads and 12.
    ASSERT_EQ(mesh.indices.size(), (mesh.vertices.size() / 2 - 1) * 6);
    // Cut exactly at the clip ends, left then right, 4 wide.
    ExpectNear(mesh.vertices[0].position, {-2, 0, 2});
    ExpectNear(mesh.vertices[1].position, {2, 0, 2});
    ExpectNear(mesh.vertices[mesh.vertices.size() - 1].position, {2, 0, 16});
    // The clip range runs from z = 2 to z = 16 on a 20 unit line, so v grows over 14 units and
    // ends at 14 * 0.5 = 7, counted from the clip start.
    EXPECT_NEAR(mesh.vertices.back().uv.y, 14.0f * 0.5f, 1e-3f);
    EXPECT_EQ(mesh.vertices[0].uv.x, 0.0f);
    EXPECT_EQ(mesh.vertices[1].uv.x, 1.0f);
    // A positive y in the cross product means the winding faces up. For example, left near (-2, 0,
    // 2), left far (-2, 0, 4), right near (2, 0, 2) gives y = 2 * 4 = 8.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
        const glm::vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const glm::vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f);
    }
    settings.clipFrom = 0.5;
    settings.clipTo = 0.5;
    // The mesh still holds the first ribbon, so this also shows that an empty clip range clears
    // the output rather than leaving old vertices.
    BuildSplineRibbon(*spline, settings, nullptr, mesh);
    EXPECT_TRUE(mesh.vertices.empty());
}

TEST_F(SplineComponents, SplineMeshFeedsTheRibbonRendererInItsLocalSpace) {
    GameObject* road = GameObject::Create("Road");
    auto* spline = road->AddComponent<SplineComputer>();
    spline->SetPoints(Line({{10, 0, 0}, {10, 0, 40}}));
    // The points were given before the road moved and stay at x = 10 in the world. Relative to the
    // road, now also at x = 10, they lie at x = 0.
    road->transform().SetPosition({10, 0, 0});
    auto* mesh = road->AddComponent<SplineMesh>();
    mesh->SetSpline(spline);
    mesh->clipTo = 0.25;
    auto* ribbon = road->AddComponent<RibbonRenderer>();
    const unsigned before = ribbon->version();
    // The renderer receives the full path, up to z = 40, with the clip passed separately as
    // clipEnd. The changed version shows that the new content was registered.
    mesh->ApplyTo(*ribbon);
    ASSERT_GE(ribbon->points.size(), 2u);
    ExpectNear(ribbon->points.front(), {0, 0, 0});
    ExpectNear(ribbon->points.back(), {0, 0, 40});
    EXPECT_NEAR(ribbon->clipEnd, 0.25f, 1e-3f);
    EXPECT_NE(ribbon->version(), before);
    MeshData data;
    // Build, unlike ApplyTo, cuts the geometry itself: a quarter of 40 units puts the last pair at
    // z = 10, and its right vertex at x = 2.
    mesh->Build(data);
    ExpectNear(data.vertices.back().position, {2, 0, 10});
}

}  // namespace
}  // namespace tf
