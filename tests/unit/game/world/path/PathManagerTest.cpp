/*
 * Loads a small route hierarchy from inline JSON, builds a PathManager over it and checks which
 * path each lookup returns. Routes are collected in the constructor, and both collecting and later
 * lookups write log lines when something is missing. The place where a LogCapture is opened
 * therefore decides which of the two kinds a test counts. The remaining tests cover train worlds,
 * an empty root, clearing, and walking a spline by distance.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/world/path/PathManager.h"
#include "game/world/path/SplinePath.h"
#include "support/InlinePrefab.h"

namespace {

using game::FloorChildType;
using game::PathManager;
using game::WorldType;

// A route root: lanes 1 and 3 (lane 2 missing), the road, the recycle road, belts and mining
// routes whose first child has no spline.
constexpr const char* kRoutes = R"({"name": "PathRoot", "children": [
  {"name": "WaterWoodMovePath", "children": [
    {"name": "Line_1", "components": [{"type": "SplineComputer", "points": [[0,0,0],[0,0,30]]}]},
    {"name": "Line_3", "components": [{"type": "SplineComputer", "points": [[9,0,0],[9,0,40]]}]}]},
  {"name": "TransportCarWoodPath", "children": [
    {"name": "NewLine", "components": [{"type": "SplineComputer", "closed": true,
      "points": [[0,0,0],[100,0,0],[100,0,100],[0,0,100]]}]}]},
  {"name": "BackPath", "components": [{"type": "SplineComputer", "points": [[0,0,0],[50,0,0]]}]},
  {"name": "BuildingPath", "children": [
    {"name": "A"},
    {"name": "B", "components": [{"type": "SplineComputer", "points": [[0,1,0],[0,1,20]]}]},
    {"name": "C", "components": [{"type": "SplineComputer", "points": [[1,1,0],[1,1,20]]}]}]},
  {"name": "WaterAnimatorMiningMovePath", "children": [
    {"name": "A"},
    {"name": "B", "components": [{"type": "SplineComputer", "points": [[0,0,0],[0,0,10]]}]},
    {"name": "C", "components": [{"type": "SplineComputer", "points": [[0,0,0],[10,0,0]]}]}]}
]})";

class PathManagerTest : public tf::test::InlinePrefabTest {};

TEST_F(PathManagerTest, FilesEveryRouteByKindAndNumber) {
    // Opened before the manager is built, so that the line written while collecting the routes is
    // captured as well as the lookup's own.
    tf::LogCapture log;
    tf::GameObject* root = Load(kRoutes);
    ASSERT_NE(root, nullptr);
    const PathManager paths(root, WorldType::Truck);
    EXPECT_NE(paths.GetWaterPath(FloorChildType::Axe), nullptr);
    EXPECT_NE(paths.GetWaterPath(FloorChildType::Gear), nullptr);
    // Gear maps to Line_3, whose points are 40 units apart; Line_1 would give 30, so the length
    // proves that the missing lane 2 did not shift the numbering.
    EXPECT_NEAR(paths.GetWaterPath(FloorChildType::Gear)->TotalLength(), 40.0f, 0.01f);
    // The closed road through the corners of a 100-unit square is a rounded loop.
    EXPECT_GT(paths.GetTransportPath()->TotalLength(), 300.0f);
    EXPECT_LT(paths.GetTransportPath()->TotalLength(), 450.0f);
    EXPECT_NE(paths.GetRecyclePath(), nullptr);
    // The missing lane was reported once, when the routes were collected.
    EXPECT_EQ(log.Count("水流路径未找到: WaterWoodMovePath/Line_2"), 1);
    // This lookup is what writes the line counted next; collecting the routes reported the same
    // gap in different words.
    EXPECT_EQ(paths.GetWaterPath(FloorChildType::Chainsaws), nullptr);
    EXPECT_EQ(log.Count("未找到水流路径: Chainsaws"), 1);
}

TEST_F(PathManagerTest, ChildrenWithoutASplineAreSkippedOrLeaveAGap) {
    tf::GameObject* root = Load(kRoutes);
    const PathManager paths(root, WorldType::Truck);
    // Belts are counted over the children that carry a spline: B is 0, C is 1.
    ASSERT_EQ(paths.GetProductionPathCount(), 2);
    // The getter hands out the pointer held in the manager's own table, so the path belongs to the
    // manager.
    EXPECT_EQ(paths.GetProductionPath(0),
              paths.Paths(PathManager::PathType::Production).at(0).get());
    // B starts at x = 0 and C at x = 1, so reading 1 shows that index 1 is C.
    EXPECT_NEAR(paths.GetProductionPath(1)->GetPointAtDistance(0).x, 1.0f, 1e-4f);
    // Mining routes are numbered by child position: A leaves line 1 empty.
    tf::LogCapture log;
    // Unlike belts, which close up over a child without a spline, a mining line keeps its number:
    // B stays 2 and C stays 3.
    EXPECT_EQ(paths.GetMiningPath(1), nullptr);
    EXPECT_NE(paths.GetMiningPath(2), nullptr);
    EXPECT_NE(paths.GetMiningPath(3), nullptr);
    EXPECT_EQ(log.Count("未找到采矿路径: 1"), 1);
    // 50 steps of 1/50 added up in double precision: the end point may be one step short.
    const auto points = paths.GetMiningPathPoints(2);
    EXPECT_GE(points.size(), 50u);
    EXPECT_LE(points.size(), 51u);
}

TEST_F(PathManagerTest, AMissingBeltFallsBackToTheFirstWithoutALogLine) {
    tf::GameObject* root = Load(kRoutes);
    const PathManager paths(root, WorldType::Truck);
    // Opened after construction because collecting these routes already logs the missing Line_2,
    // which would spoil the count of zero lines.
    tf::LogCapture log;
    // The fixture has belts 0 and 1, so 7 is out of range and yields belt 0.
    EXPECT_EQ(paths.GetProductionPath(7), paths.GetProductionPath(0));
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(PathManagerTest, TrainWorldsHaveNoMiningRoutes) {
    tf::GameObject* root = Load(kRoutes);
    // The root does contain mining routes, so it is the world type and not missing data that
    // leaves the table empty.
    const PathManager paths(root, WorldType::Train);
    tf::LogCapture log;
    EXPECT_TRUE(paths.GetMiningPathPoints(1).empty());
    EXPECT_EQ(log.Count("未找到采矿路径点: 1"), 1);
    EXPECT_TRUE(paths.Paths(PathManager::PathType::Mining).empty());
}

TEST_F(PathManagerTest, AnEmptyRootLogsEachMissingRouteAndClearingKeepsTheKinds) {
    tf::LogCapture log;
    tf::GameObject* root = Load(R"({"name": "PathRoot"})");
    PathManager paths(root, WorldType::Truck);
    for (const char* line : {"水流路径未找到: WaterWoodMovePath/Line_1",
                             "运输路径未找到: TransportCarWoodPath/NewLine",
                             "回收路径未找到: BackPath", "生产线路径根节点未找到: BuildingPath",
                             "采矿路径根节点未找到: WaterAnimatorMiningMovePath"}) {
        EXPECT_EQ(log.Count(line), 1) << line;
    }
    // With no belts there is no first one to fall back to, so this lookup returns null and, unlike
    // the fallback, logs.
    EXPECT_EQ(paths.GetProductionPath(0), nullptr);
    EXPECT_EQ(log.Count("未找到生产线路径: 0"), 1);
    paths.ClearData();
    // After clearing, the lookup still works: it finds nothing, returns null and logs, just as for
    // a route that was not found.
    EXPECT_EQ(paths.GetTransportPath(), nullptr);
    EXPECT_EQ(log.Count("未找到运输路径"), 1);
}

TEST_F(PathManagerTest, SplinePathsAdvanceByTheRequestedDistance) {
    tf::GameObject* root = Load(kRoutes);
    const PathManager paths(root, WorldType::Truck);
    const game::IPath* road = paths.GetTransportPath();
    const float total = road->TotalLength();
    glm::vec3 last = road->GetPointAtDistance(0.0f);
    float walked = 0.0f;
    // Adding 1 to a float is exact at this size, so the last sample lies at floor(total), which is
    // the length the sum is compared with.
    for (float d = 1.0f; d <= total; d += 1.0f) {
        const glm::vec3 p = road->GetPointAtDistance(d);
        walked += glm::length(p - last);
        last = p;
        EXPECT_NEAR(glm::length(road->GetDirectionAtDistance(d)), 1.0f, 1e-3f);
    }
    // Straight chords are slightly shorter than the curve they span, hence the tolerance of half a
    // unit over the whole loop.
    EXPECT_NEAR(walked, std::floor(total), 0.5f);
}

}  // namespace
