/*
 * Loads the river's real prefabs and checks that the children, components, layers and tags the
 * game looks up are present. Load instantiates a prefab by path and Has checks a list of child
 * paths, naming the prefab in each failure. The first test covers the log, the drill and the
 * lumberjacks; the second goes through loop worlds 1 to 3, building each path from the loop
 * number, and ends by failing on whatever was logged on the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ik/IkChain.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/RibbonRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/world/river/RiverLayers.h"
#include "game/world/river/WaterWoodProxy.h"
#include "game/world/stations/crane/CatchWoodProxy.h"
#include "game/world/stations/crane/GantryCraneDetector.h"
#include "game/world/stations/crane/LevelDataProxy.h"
#include "game/world/stations/lumberyard/LumberyardsItemProxy.h"
#include "game/world/stations/lumberyard/ManAnimatorProxy.h"
#include "game/world/unlock/SoilProxy.h"

namespace world_test {
namespace {

// The river's content loads without a complaint and has everything the code looks up: the
// log, the drill, the lumberjacks, each loop world's yards, cranes, lanes and lane scenery.
class RiverContentTest : public ::testing::Test {
  protected:
    // The layers are defined before a test loads a prefab, since the checks find them by name.
    void SetUp() override { game::RiverLayers::Define(); }
    // Uses EXPECT because an ASSERT cannot be used in a function that returns a value. A prefab
    // that fails to load gives null, so a caller must check the result before using it.
    tf::GameObject* Load(const std::string& path) {
        auto prefab = tf::PrefabLibrary::Instance().Load(path);
        EXPECT_NE(prefab, nullptr) << path;
        return prefab != nullptr ? tf::Instantiate(*prefab) : nullptr;
    }
    // The ASSERT on a null object leaves only this helper, and the calling test goes on. Missing
    // children are reported one by one, so a single run lists them all.
    void Has(tf::GameObject* go, const std::vector<std::string>& children, const std::string& what) {
        ASSERT_NE(go, nullptr) << what;
        for (const std::string& child : children) {
            EXPECT_NE(go->Find(child), nullptr) << what << ": " << child;
        }
    }
    tf::Engine engine;
    // Created with the fixture, so it is already capturing when a test loads its first prefab.
    tf::LogCapture log;
};

TEST_F(RiverContentTest, LogDrillAndLumberjacks) {
    tf::GameObject* log = Load("Prefab/SceneItem/WaterWood");
    Has(log, {"FX_Trail"}, "WaterWood");
    EXPECT_EQ(log->layer(), tf::Layers::NameToLayer("WatetWood"));
    EXPECT_NE(log->GetComponent<tf::Rigidbody>(), nullptr);
    EXPECT_NE(log->GetComponent<tf::CapsuleCollider>(), nullptr);
    EXPECT_NE(log->GetComponent<game::WaterWoodProxy>(), nullptr);
    Has(Load("Prefab/SceneItem/Mining"), {"Root/miningX_1/MiningX_drill/FX_Smoke_Car"}, "Mining");
    // The tool name completes the prefab path, as in "Floor_Axe", and labels the failures.
    for (const char* tool : {"Axe", "Chainsaws", "Gear"}) {
        tf::GameObject* man = Load(std::string("Prefab/SceneItem/Floor_") + tool);
        ASSERT_NE(man, nullptr);
        auto* proxy = man->GetComponent<game::LumberyardsItemProxy>();
        ASSERT_NE(proxy, nullptr) << tool;
        ASSERT_GE(proxy->objTimbers.size(), 5u) << tool;
        // The list can have the right length and still hold references that lead nowhere, so each
        // entry is checked too.
        for (const auto& timber : proxy->objTimbers) {
            EXPECT_NE(timber.get(), nullptr) << tool;
        }
        // This must stop the test, because the next line reads the controller through the
        // reference.
        ASSERT_NE(proxy->atorNpc.get(), nullptr) << tool;
        EXPECT_NE(proxy->atorNpc->controller(), nullptr) << tool;
        EXPECT_NE(proxy->attackFx.get(), nullptr) << tool;
        EXPECT_NE(man->GetComponent<game::ManAnimatorProxy>(), nullptr) << tool;
        Has(man, {"Body/ArmR/Tool"}, tool);
    }
}

TEST_F(RiverContentTest, EveryLoopWorldsYardsCranesLanesAndLaneScenery) {
    for (int loop = 1; loop <= 3; ++loop) {
        const std::string n = std::to_string(loop);
        for (const char* yard : {"Axe", "Chainsaws", "Gear"}) {
            tf::GameObject* st = Load("Prefab/Floor/Lumberyards/" + std::string(yard) + "_" + n);
            Has(st, {"Item/Level/Level_1", "Item/Level/Level_5", "Outlet", "Tree"}, yard);
            // An exact count that stops the test, since the next line reaches into the first tree.
            ASSERT_EQ(st->Find("Tree")->childCount(), 3) << yard;
            // The animator sits on "Root", below the first child of the tree's own node.
            EXPECT_NE(st->Find("Tree")->GetChild(0)->GetChild(0)->Find("Root")->GetComponent<tf::Animator>(), nullptr);
            EXPECT_GE(st->Find("LumberjackPoint")->childCount(), 5) << yard;
            EXPECT_GE(st->Find("OutletPoint")->childCount(), 5) << yard;
        }
        for (const char* crane : {"Navyblue", "Yellow", "Orange"}) {
            // Serves as the end of the path and as the label, for example "Navyblue_1".
            const std::string what = std::string(crane) + "_" + n;
            tf::GameObject* st = Load("Prefab/Floor/Gantrycrane/" + what);
            Has(st, {"GetWoodPoint", "TriggerPoint", "WoodStack/Wood", "WoodStack/UI_shelf/Canvas/Text",
                     "WoodStack/ShowGoldTipPoint", "Item/PR_shadow"},
                what);
            EXPECT_NE(st->Find("GetWoodPoint")->GetComponent<game::GantryCraneDetector>(), nullptr);
            EXPECT_GE(st->Find("WoodStack/Wood")->childCount(), 10);
            for (int level = 1; level <= 5; ++level) {
                // Each of the five levels has its own arm with two robots, which gives paths such
                // as "Item/Level/Level_1/Arm/NoAD".
                const std::string arm = "Item/Level/Level_" + std::to_string(level) + "/Arm/";
                for (const char* robot : {"NoAD", "YesAD"}) {
                    tf::GameObject* r = st->Find(arm + robot);
                    ASSERT_NE(r, nullptr) << what << " " << arm << robot;
                    auto* data = r->GetComponent<game::LevelDataProxy>();
                    ASSERT_NE(data, nullptr);
                    data->Collect();  // an inactive model wakes only when shown
                    // The YesAD robot carries two logs at a time and NoAD one, so the number of
                    // log transforms must match exactly.
                    EXPECT_EQ(data->traWoods.size(), std::string(robot) == "YesAD" ? 2u : 1u);
                    auto* chain = r->Find("Dyik")->GetComponent<tf::IkChain>();
                    // A chain component alone is not enough: both of its ends must lead to real
                    // objects, so they are checked after it.
                    ASSERT_NE(chain, nullptr);
                    EXPECT_NE(chain->root.get(), nullptr);
                    EXPECT_NE(chain->endEffector.get(), nullptr);
                }
            }
        }
        tf::GameObject* lanes = Load("Prefab/River/RiverLanes_" + n);
        for (int lane = 1; lane <= 3; ++lane) {
            const std::string l = "Lane_" + std::to_string(lane);
            Has(lanes, {l + "/EndTrigger", l + "/Wall", l + "/EndBoom"}, "RiverLanes_" + n);
            EXPECT_TRUE(lanes->Find(l + "/EndTrigger")->CompareTag("EndTrigger"));
            // The end of a lane has to be a trigger, so that it reports a log's arrival without
            // blocking it.
            EXPECT_TRUE(lanes->Find(l + "/EndTrigger")->GetComponent<tf::Collider>()->isTrigger());
            EXPECT_EQ(lanes->Find(l + "/Wall")->layer(), tf::Layers::NameToLayer("Wall"));
        }
        tf::GameObject* anim = Load("Prefab/Building/WaterAnim_" + n);
        for (int lane = 1; lane <= 3; ++lane) {
            const std::string l = std::to_string(lane);
            // Loop 2 has a simpler water prefab with one node per lane, so the soil, spline and
            // bone paths below are not asked of it.
            if (loop == 2) {
                Has(anim, {"Line_Water/" + l}, "WaterAnim_2");
                continue;
            }
            Has(anim, {"Line_Soil/ShowLine/" + l, "Line_Soil/AnimLine/" + l, "Line_Water/WaterSpline/" + l + "/Seg1",
                       "Line_Water/WaterSpline/" + l + "/Seg2", "Line_Water/Madle", "Line_Water/End", "Bone"},
                "WaterAnim_" + n);
            // Finding the second segment by name is not enough, as it must also carry the ribbon
            // that draws it.
            EXPECT_NE(anim->Find("Line_Water/WaterSpline/" + l + "/Seg2")->GetComponent<tf::RibbonRenderer>(), nullptr);
        }
        // Loads the soil whose name ends in "_1" for each loop, so loop 2 reads "Line2_1".
        tf::GameObject* soil = Load("Prefab/Soil/Line" + n + "_1");
        ASSERT_NE(soil, nullptr);
        auto* proxy = soil->GetComponent<game::SoilProxy>();
        ASSERT_NE(proxy, nullptr);
        EXPECT_GE(proxy->childList.size(), 4u);
    }
    // Each captured line becomes a failure with its own text, so content that has every node but
    // logs while loading still fails. An ASSERT that fails earlier ends the test before this
    // point.
    for (const auto& line : log.Lines()) {
        ADD_FAILURE() << line.text;
    }
}

}  // namespace
}  // namespace world_test
