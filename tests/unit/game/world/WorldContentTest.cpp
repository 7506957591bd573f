/*
 * Checks that the shipped worlds, stations and construction signs load without warnings and
 * contain the parts the game looks up. Strict loads each template under its own log capture and
 * returns the instance, and the two Require helpers then search it by path. The world and station
 * tests run for all three loops. The station test takes its templates from the markers in each
 * floor prefab, so markers and station prefabs are checked against each other.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/FloorMgr.h"
#include "game/world/path/PathManager.h"
#include "game/world/stations/BuildingProxy.h"
#include "game/world/stations/SceneClickProxy.h"

// The shipped world content, loaded strictly: every template loads without a single warning
// and has every child the world, path and station views look up.
namespace {

using game::FloorChildType;
using game::FloorType;

// Gives the floor type a station type belongs to. Types not named here fall to Fabricationmachine,
// so a new type of either other kind needs its own case.
constexpr FloorType KindOf(FloorChildType t) {
    switch (t) {
        case FloorChildType::Axe:
        case FloorChildType::Chainsaws:
        case FloorChildType::Gear:
            return FloorType::Lumberyards;
        case FloorChildType::Navyblue:
        case FloorChildType::Yellow:
        case FloorChildType::Orange:
            return FloorType::Gantrycrane;
        default:
            return FloorType::Fabricationmachine;
    }
}

class WorldContentTest : public ::testing::Test {
  protected:
    // Loads and instantiates a template; any warning or error fails the test.
    tf::GameObject* Strict(const std::string& path) {
        // Each call has its own capture, so a warning is reported against the template that caused
        // it.
        tf::LogCapture log;
        auto prefab = tf::PrefabLibrary::Instance().Load(path);
        EXPECT_NE(prefab, nullptr) << path;
        // A failed load gives null rather than a crash, and callers assert on it before they
        // search the tree.
        tf::GameObject* go = prefab != nullptr ? tf::Instantiate(*prefab) : nullptr;
        EXPECT_EQ(log.CountAt(tf::LogLevel::Warning) + log.CountAt(tf::LogLevel::Error), 0)
            << path << ": " << (log.Lines().empty() ? "" : log.Lines().front().text);
        return go;
    }
    static void Require(tf::GameObject* root, std::initializer_list<const char*> paths) {
        for (const char* p : paths) {
            EXPECT_NE(root->Find(p), nullptr) << root->name() << " has no " << p;
        }
    }
    template <class T>
    static void RequireComponent(tf::GameObject* root, const char* path) {
        // An empty path means the root itself.
        tf::GameObject* go = path[0] == '\0' ? root : root->Find(path);
        // This assertion returns from the helper only, so the calling test goes on with its other
        // checks.
        ASSERT_NE(go, nullptr) << root->name() << " has no " << path;
        EXPECT_NE(go->GetComponent<T>(), nullptr) << root->name() << "/" << path;
    }

    tf::Engine engine;
};

TEST_F(WorldContentTest, EveryLoopWorldHasItsPartsAndRoutes) {
    for (int n = 1; n <= 3; ++n) {
        tf::GameObject* world = Strict(fmt::format("Prefab/World/World_{}", n));
        ASSERT_NE(world, nullptr);
        Require(world, {"WoodCarPar", "BackCarPar", "WaterWoodPar", "BG/Road/Type_Noml",
                        "BG/Road/Type_Ad", "BG/Office/LookAt", "SceneAnimRoot", "PathRoot",
                        "BuildingRoot", "AdItemRoot", "MiniGame", "StackWood"});
        // World 2 runs trains and the other two run trucks, which decides below whether mining
        // paths are expected.
        const auto type = n == 2 ? game::WorldType::Train : game::WorldType::Truck;
        // Strict has already finished its capture, so the path manager gets a new one. Only errors
        // count here; a warning does not fail the test.
        tf::LogCapture log;
        const game::PathManager paths(world->Find("PathRoot"), type);
        EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 0) << "World_" << n;
        using Kind = game::PathManager::PathType;
        EXPECT_EQ(paths.Paths(Kind::Water).size(), 3u);
        EXPECT_EQ(paths.Paths(Kind::Transport).size(), 1u);
        EXPECT_EQ(paths.Paths(Kind::Recycle).size(), 1u);
        EXPECT_GE(paths.GetProductionPathCount(), 5);  // one belt per production line
        EXPECT_EQ(paths.Paths(Kind::Mining).size(), type == game::WorldType::Truck ? 3u : 0u);
    }
}

TEST_F(WorldContentTest, EveryStationSpotHasItsStationWithEveryPart) {
    for (int n = 1; n <= 3; ++n) {
        tf::GameObject* points = Strict(fmt::format("Prefab/Floor/FloorPoint_{}", n));
        ASSERT_NE(points, nullptr);
        std::vector<game::BuildingProxy*> proxies;
        points->GetComponentsInChildren<game::BuildingProxy>(proxies, true);
        ASSERT_EQ(proxies.size(), 10u);
        // Ten markers and ten different types together mean that no type is placed twice.
        std::set<FloorChildType> seen;
        for (const game::BuildingProxy* proxy : proxies) {
            seen.insert(proxy->BuildingType);
            EXPECT_EQ(proxy->FloorType, KindOf(proxy->BuildingType));
            // The path comes from the marker's own fields plus the loop number, so each marker
            // must name a station prefab that exists.
            const std::string path =
                fmt::format("Prefab/Floor/{}/{}_{}", EnumName(proxy->FloorType),
                            EnumName(proxy->BuildingType), n);
            // The trace adds the station's path to every failure below, since the helpers
            // themselves report only node names.
            SCOPED_TRACE(path);
            tf::GameObject* station = Strict(path);
            ASSERT_NE(station, nullptr);
            Require(station, {"Item", "Item/NotUnlock", "Item/NotUnlock/Canvas",
                              "Item/NotUnlock/UI_Hand", "Item/FloorUI", "Item/FX",
                              "Item/FX/FX_Upgrade", "Item/FX/FX_ConfettiExplosion", "LookAt"});
            RequireComponent<game::SceneClickProxy>(station, "Item/Level");
            RequireComponent<tf::BoxCollider>(station, "Item/Level");
            EXPECT_GE(station->Find("Item/Level")->childCount(), 5);
            RequireComponent<game::SceneClickProxy>(station, "Item/PR_Lock");
            const char* button = "Item/NotUnlock/UnlockUI/Canvas/btnUpgrade";
            RequireComponent<game::SceneClickProxy>(station, button);
            RequireComponent<tf::BoxCollider>(station, button);
            RequireComponent<tf::Image>(station, button);
            RequireComponent<tf::Image>(station, "Item/NotUnlock/UnlockUI/Canvas/btnUpgrade/Face");
            RequireComponent<tf::Text>(station, "Item/NotUnlock/UnlockUI/Canvas/btnUpgrade/Text");
        }
        EXPECT_EQ(seen.size(), 10u);
    }
}

TEST_F(WorldContentTest, EveryConstructionSignHasItsCountdown) {
    for (const char* kind : {"Lumberyards", "Gantrycrane", "Fabricationmachine"}) {
        tf::GameObject* sign = Strict(fmt::format("Prefab/Floor/PR_build_{}", kind));
        ASSERT_NE(sign, nullptr);
        // The countdown needs a text for the time and an image under a mask; the helper looks for
        // the component, not just the node.
        RequireComponent<tf::Text>(sign, "CanvasProgress/Progress/TextTime");
        RequireComponent<tf::Image>(sign, "CanvasProgress/Progress/Mask/Image");
    }
}

}  // namespace
