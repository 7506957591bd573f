/*
 * Loads the vehicle, workshop and product templates through the prefab library and checks the
 * parts the game code depends on. One engine and one log capture serve the whole run: each
 * template is loaded, instantiated and searched by child path, and the three buildings then get
 * further checks on components, layers and gate counts. The captured log is read last, so a
 * complaint from a load or instantiation above also fails the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/world/production/BeltGate.h"
#include "game/world/production/ConveyorBeltAnimation.h"
#include "game/world/transport/SkinmeshProxy.h"
#include "game/world/transport/TransportLayers.h"

namespace world_test {
namespace {

// Pairs a prefab path with the child paths that must exist under it. Both are plain pointers, so
// they are given string literals, which live as long as the program.
struct Template {
    const char* path;
    std::vector<const char*> children;  // every child the game looks up by path
};

// Every vehicle, yard, workshop and product template loads without a complaint and has the
// children the code finds by path.
TEST(TransportContentTest, TemplatesLoadCleanlyWithEveryChildTheCodeLooksUp) {
    tf::Engine engine;
    const std::vector<Template> templates = {
        {"Prefab/SceneItem/WoodCar_Truck",
         {"Root/Head", "Root/WoodPar/Wood1", "Root/WoodPar/Wood13", "Root/UI_Hand", "Root/Collider",
          "Root/Click", "Root/Click/trail_Speed", "Root/Click/FX/FX_Upgrade",
          "Root/Click/FX/FX_ConfettiExplosion", "Root/ExiteSkin/ADHead", "Root/ExiteSkin/Modle"}},
        {"Prefab/SceneItem/WoodCar_Truck_Skin", {"Normal", "Ad"}},
        {"Prefab/SceneItem/WoodCar_Train_Head", {"Root/HeadNoAd", "Root/HeadAd"}},
        {"Prefab/SceneItem/WoodCar_Train_Body",
         {"Root/WoodPar/Wood13", "Root/Modle/NoAd", "Root/Modle/YesAd", "Root/FX_Upgrade",
          "Root/FX_ConfettiExplosion", "Root/Click", "Root/trail_Speed"}},
        {"Prefab/SceneItem/WoodCar_Train_Skin", {"Normal", "Ad"}},
        {"Prefab/SceneItem/BackCar",
         {"Box", "Root/UI_Box/Canvas/Text", "Root/Boxs", "Root/Collider"}},
        {"Prefab/SceneItem/LisetToCarAnimatorWood", {"FX_Trail"}},
        {"Prefab/SceneItem/CarToStackAnimatorWood", {"FX_Trail", "Wood"}},
        {"Prefab/SceneItem/SupHomeToStackAnimatorWood", {"FX_Trail", "Wood"}},
        {"Prefab/SceneItem/StackToPaterAnimatorWood", {"FX_Trail", "Wood"}},
        {"Prefab/SceneItem/PutLineAnimatorWood", {"FX_Trail", "Wood"}},
        {"Prefab/StackWood/StackWood",
         {"StackRoot/Stack_0/PutPoint", "StackRoot/Stack_3/WoodRoot/Wood5", "PR_House/Trigger",
          "PR_House/Modle", "PR_House/WoodUI/Canvas/TextEfficiency", "PR_House/PR_MajicCap",
          "Porter", "Porter/Man/Timbers/Timber17", "SawmillsPoint", "PutWoodPoint",
          "Magician/Man_02", "Magician/Orbs_2", "Orbs", "Orbs/digFX"}},
        {"Prefab/SceneItem/LineItem",
         {"Wood/Root", "Wood/Root/eliminate", "Furniture", "Instrument", "Ornament", "Equipment"}},
    };
    // These paths are built at run time, Building_1 to Building_3, so they are kept as
    // std::string. A Template would hold only a pointer into a temporary.
    std::vector<std::string> paths;
    for (int loop = 1; loop <= 3; ++loop) {
        paths.push_back("Prefab/Building/Building_" + std::to_string(loop));
    }
    // The capture has to exist before the first load, because its lines are what the loop at the
    // end turns into failures.
    tf::LogCapture log;
    for (const Template& t : templates) {
        auto prefab = tf::PrefabLibrary::Instance().Load(t.path);
        // A template that fails to load ends the test here, since the next line dereferences the
        // prefab. A missing child only records a failure, so the remaining children are still
        // checked.
        ASSERT_NE(prefab, nullptr) << t.path;
        tf::GameObject* go = tf::Instantiate(*prefab);
        for (const char* child : t.children) {
            EXPECT_NE(go->Find(child), nullptr) << t.path << ": " << child;
        }
    }
    for (const std::string& path : paths) {
        auto prefab = tf::PrefabLibrary::Instance().Load(path);
        ASSERT_NE(prefab, nullptr) << path;
        tf::GameObject* go = tf::Instantiate(*prefab);
        for (const char* child : {"Line/Level_0", "Line/Level_4", "Compress/Root",
                                  "Compress/FX_CompressExplosion", "digFX", "BoxPoint"}) {
            EXPECT_NE(go->Find(child), nullptr) << path << ": " << child;
        }
        // The belt animation sits on Line itself, above the five levels, while the animator sits
        // on the Root below Compress.
        EXPECT_NE(go->Find("Line")->GetComponent<game::ConveyorBeltAnimation>(), nullptr);
        EXPECT_NE(go->Find("Compress/Root")->GetComponent<tf::Animator>(), nullptr);
        // Every level has one more flap gate than the last, each a shut trigger on "PassWall"
        // under a gate on "PassWall" that hangs its curtain from a hinge.
        for (int level = 0; level < 5; ++level) {
            int gates = 0;
            go->Find("Line/Level_" + std::to_string(level))
                ->ForEachInTree([&](tf::GameObject& node) {
                    // Returning leaves the lambda for this node only, so nodes without a gate are
                    // skipped and not counted.
                    if (node.GetComponent<game::BeltGate>() == nullptr) {
                        return;
                    }
                    ++gates;
                    EXPECT_EQ(node.layer(), game::TransportLayers::PassWall) << node.name();
                    EXPECT_EQ(node.parent()->layer(), game::TransportLayers::PassWall);
                    EXPECT_NE(node.parent()->Find("Hinge"), nullptr) << node.parent()->name();
                });
            // The count stops growing at four: levels 0, 1, 2, 3 and 4 must have 1, 2, 3, 4 and 4
            // gates.
            EXPECT_EQ(gates, std::min(level, 3) + 1) << path << " level " << level;
        }
    }
    // The goods show one look per machine skin (1..5).
    auto item = tf::Instantiate(*tf::PrefabLibrary::Instance().Load("Prefab/SceneItem/LineItem"));
    for (const char* kind : {"Furniture", "Instrument", "Ornament", "Equipment"}) {
        EXPECT_EQ(item->Find(kind)->childCount(), 5) << kind;
    }
    auto skin =
        tf::Instantiate(*tf::PrefabLibrary::Instance().Load("Prefab/SceneItem/WoodCar_Truck_Skin"));
    auto* proxy = skin->GetComponent<game::SkinmeshProxy>();
    ASSERT_NE(proxy, nullptr);
    EXPECT_NE(proxy->adMesh.get(), nullptr);
    // Every captured line counts, whatever its level, and each is a non-fatal failure, so all of
    // them appear in the report.
    for (const auto& line : log.Lines()) {
        ADD_FAILURE() << line.text;
    }
}

}  // namespace
}  // namespace world_test
