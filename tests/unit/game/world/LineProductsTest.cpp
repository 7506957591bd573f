/*
 * Builds a straight 100-unit belt in code and steps products along it with a real
 * LineProductsManager, checking pay, looks, speed, reuse and the gates they pass. SetUp prepares
 * the economy, the pool's templates and the belt; a test then adds machines or gates, creates
 * products at the spawn point and moves time on with Tick. Products ride at 10 units per second
 * after a 1.5 second start, so a position follows from the seconds ticked. The remaining tests
 * cover BuildingManager: its level rule, a template without levels, and which product its
 * compressor follows.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/Layers.h"
#include "engine/spline/SplineComputer.h"
#include "game/core/ObjectPool.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"
#include "game/world/production/BeltGate.h"
#include "game/world/production/BuildingManager.h"
#include "game/world/production/FabricationmachineCollor.h"
#include "game/world/production/LineProducts.h"
#include "game/world/production/LineProductsManager.h"
#include "game/world/transport/TransportLayers.h"
#include "unit/game/economy/EconomyFixture.h"

namespace world_test {
namespace {

using game::FloorChildType;

constexpr float kFrame = 1.0f / 60.0f;

class LineProductsTest : public economy_test::EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Boot();
        // Time is shared between tests, so it is reset before anything here is stepped.
        tf::Time::Reset();
        game::ObjectPool::Instance().Init();
        game::ObjectPool::Instance().SetTemplateLoader([](const std::string& path) {
            // Keeps what follows the last slash. Without a slash, rfind gives npos, and adding 1
            // wraps to 0, so the whole path is the name.
            const std::string name = path.substr(path.rfind('/') + 1);
            // Each pooled path gets this same tree, whatever was asked for. The group and child
            // names matter, since the tests find the shown goods by paths such as "Furniture/F2".
            nlohmann::json j = nlohmann::json::parse(R"({"children": [
                {"name": "Wood", "children": [{"name": "Root", "children": [{"name": "eliminate"}]}]},
                {"name": "Furniture", "children": [{"name": "F1"}, {"name": "F2"}]},
                {"name": "Instrument", "children": [{"name": "I1"}, {"name": "I2"}]}]})");
            j["name"] = name;
            return tf::PrefabLibrary::Instance().Parse(j, path);
        });
        scene = tf::GameObject::Create("World");
        tf::GameObject* beltGo = tf::GameObject::Create("Belt", scene);
        belt = beltGo->AddComponent<tf::SplineComputer>();
        // The points lie in a straight line along x, so a distance along the belt equals an x
        // position in the tests.
        belt->SetPointPositions({{0, 0, 0}, {50, 0, 0}, {100, 0, 0}});
        lines.SetPath(scene, {belt});
        lines.SetHost(game::WorldMgr::Instance().GetCurrentInfo(), nullptr, nullptr);
        spawn = tf::GameObject::Create("PutWoodPoint");
    }
    // Puts a machine trigger 6 units to the side of the belt, level with the point `x` along it.
    // The floor info comes from FloorMgr, so a test can set its skin or read its pay through the
    // returned trigger.
    game::FabricationmachineCollor* Machine(FloorChildType type, float x) {
        tf::GameObject* go = tf::GameObject::Create("OnTrigger", scene);
        go->transform().SetPosition({x, 0, 6});
        auto* trigger = go->AddComponent<game::FabricationmachineCollor>();
        game::FloorInfo* floor = game::FloorMgr::Instance().GetFloorInfo(1, type);
        floor->SetFloorLevel(5);
        trigger->floorInfo = floor;
        return trigger;
    }
    // A flap gate across the belt at `x` that holds a product 4.5 units either side of it: the
    // frame with its hinge, and the trigger under it.
    game::BeltGate* Gate(float x, tf::GameObject* parent = nullptr) {
        tf::GameObject* root = tf::GameObject::Create("Gate", parent != nullptr ? parent : scene);
        root->transform().SetPosition({x, 0, 0});
        // The root and the trigger both start on PassWall, the layer that Shut expects on each of
        // them.
        root->SetLayer(game::TransportLayers::PassWall);
        tf::GameObject::Create("Hinge", root);
        tf::GameObject* trigger = tf::GameObject::Create("Trigger", root);
        trigger->SetLayer(game::TransportLayers::PassWall);
        auto* gate = trigger->AddComponent<game::BeltGate>();
        gate->reach = 4.5f;
        // Tick updates the gates in this list, so a gate left out of it would never swing its
        // flap.
        gates.push_back(gate);
        return gate;
    }
    void Tick(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.3 seconds gives 18 frames, even if the
        // division lands slightly below 18.
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            tf::Time::Mutable().deltaTime = kFrame;
            // Products move before the gates update, so a gate sees the products that entered or
            // left in the same frame.
            lines.UpdateProducts(1.0f);
            for (game::BeltGate* gate : gates) {
                if (gate->isActiveAndEnabled()) {
                    gate->Update();
                }
            }
        }
    }
    double Money() const { return game::WorldMgr::Instance().GetCurrentInfo()->BattleMoney(); }

    // Declared before the line manager, so it is constructed first and destroyed after it.
    tf::Engine engine;
    tf::GameObject* scene = nullptr;
    tf::SplineComputer* belt = nullptr;
    tf::GameObject* spawn = nullptr;
    game::LineProductsManager lines;
    // Not owned: the scene owns the gates, so the list must be cleared before a gate's object is
    // destroyed.
    std::vector<game::BeltGate*> gates;
};

// Asks for the flag and both layers, because an open gate moves its trigger and its root to the
// Wall layer together.
bool Shut(const game::BeltGate* gate) {
    const int pass = game::TransportLayers::PassWall;
    return !gate->IsOpen() && gate->gameObject().layer() == pass &&
           gate->gameObject().parent()->layer() == pass;
}

// After 6.5 seconds the product is at 50, past the machine at 30 but short of the one at 70. Four
// more seconds bring it to 90, past both, and another four take it beyond the end at 100, where it
// becomes free.
TEST_F(LineProductsTest, EveryMachinePassedPaysAndTheProductShowsTheLastMachinesGoods) {
    game::FabricationmachineCollor* furniture = Machine(FloorChildType::Furniture, 30);
    game::FabricationmachineCollor* instrument = Machine(FloorChildType::Instrument, 70);
    furniture->floorInfo->SetFloorSkin(2);
    ASSERT_EQ(lines.TriggersOn(0).size(), 2u);
    // The balance is read first, so that only the money earned on this ride is compared.
    const double before = Money();
    lines.CreateLineProduct(&spawn->transform(), 1.0f);
    game::LineProducts* product = lines.Products()[0].get();
    Tick(1.5f + 5.0f);  // the start animation, then 50 units at 10 units per second
    EXPECT_EQ(product->ProductType(), FloorChildType::Furniture);
    EXPECT_TRUE(product->ItemGO()->Find("Furniture/F2")->activeSelf());
    EXPECT_FALSE(product->ItemGO()->Find("Wood")->activeSelf());
    Tick(4.0f);
    EXPECT_EQ(product->ProductType(), FloorChildType::Instrument);
    EXPECT_TRUE(product->ItemGO()->Find("Instrument")->activeSelf());
    EXPECT_FALSE(product->ItemGO()->Find("Furniture")->activeSelf());
    EXPECT_NEAR(Money() - before, furniture->floorInfo->getMoney + instrument->floorInfo->getMoney,
                1e-6);
    Tick(4.0f);
    EXPECT_EQ(product->State(), game::LineProducts::ProductState::None);
}

TEST_F(LineProductsTest, EndAnimationSpeedTwoDoublesTheStartAndTheRide) {
    game::WorldMgr::Instance().GetCurrentInfo()->endAnimatorSpeed = 2.0f;
    lines.CreateLineProduct(&spawn->transform(), 1.0f);
    game::LineProducts* product = lines.Products()[0].get();
    // The 1.5 second start takes 0.75 seconds at double speed.
    Tick(0.75f);  // 1 s + 0.5 s of start animation at double speed
    EXPECT_TRUE(product->IsMoving());
    const float at = product->CurrentProgress();
    Tick(1.0f);
    // Double speed covers 20 units in a second, a third of a unit each frame; the tolerance is
    // about one and a half frames of travel.
    EXPECT_NEAR(product->CurrentProgress() - at, 20.0f, 0.5f);
}

TEST_F(LineProductsTest, FreeProductsAreReusedBeforeNewOnesAreMade) {
    lines.CreateLineProduct(&spawn->transform(), 2.0f);
    // Long enough for the 1.5 second start and the 10 second ride, so the product is free again
    // before the next one is asked for.
    Tick(15.0f);
    ASSERT_EQ(lines.Products()[0]->State(), game::LineProducts::ProductState::None);
    lines.CreateLineProduct(&spawn->transform(), 2.0f);
    EXPECT_EQ(lines.Products().size(), 1u);
}

// Two products 3 units apart ride through a gate that holds a product 4.5 units either side of
// it: the first one leaving must not shut the gate on the second.
TEST_F(LineProductsTest, AGateStaysOpenUntilTheLastProductInsideHasLeft) {
    // With a reach of 4.5, the gate at 40 holds a product from 35.5 to 44.5.
    game::BeltGate* gate = Gate(40);
    const int wall = tf::Layers::NameToLayer("Wall");
    // A negative index would mean that the layer is not defined, and the comparisons with it below
    // would prove nothing.
    ASSERT_GE(wall, 0);
    lines.CreateLineProduct(&spawn->transform(), 1.0f);
    Tick(0.3f);
    lines.CreateLineProduct(&spawn->transform(), 1.0f);
    game::LineProducts* first = lines.Products()[0].get();
    game::LineProducts* second = lines.Products()[1].get();
    // The first product has now had 0.3 + 1.2 seconds of start and 3.4 seconds of ride, so it is
    // at 34 and the second at 31.
    Tick(1.2f + 3.4f);  // the first is 1.5 units short of the gate's reach
    EXPECT_TRUE(Shut(gate));
    // The first moves to 37 and is inside; the second, at 34, is not.
    Tick(0.3f);
    EXPECT_TRUE(first->IsInside(gate));
    EXPECT_EQ(gate->gameObject().layer(), wall);
    EXPECT_EQ(gate->gameObject().parent()->layer(), wall);
    // At 40 and 37, both products are inside.
    Tick(0.3f);
    EXPECT_EQ(gate->Occupants(), 2);
    Tick(0.3f);  // the flap has swung up by now
    EXPECT_GT(gate->FlapAngle(), gate->openAngle * 0.8f);
    // The first is at 46, beyond 44.5, while the second is at 43 and still holds the gate open.
    Tick(0.3f);  // the first has passed the gate's reach, the second not yet
    EXPECT_FALSE(first->IsInside(gate));
    EXPECT_TRUE(second->IsInside(gate));
    EXPECT_EQ(gate->gameObject().layer(), wall);
    // The second reaches 47, so the gate has nobody left inside.
    Tick(0.4f);
    EXPECT_TRUE(Shut(gate));
    Tick(2.0f);  // and the flap swings shut
    EXPECT_EQ(gate->FlapAngle(), 0.0f);
}

// A product taken off the belt inside a gate: cleared with the line, its gate hidden with a
// building level, its gate destroyed with the world before the line is set up again.
TEST_F(LineProductsTest, AProductGoneFromInsideAGateLeavesItShut) {
    enum class Gone { LineCleared, GateHidden, WorldReloaded };
    for (const Gone gone : {Gone::LineCleared, Gone::GateHidden, Gone::WorldReloaded}) {
        SCOPED_TRACE(static_cast<int>(gone));
        tf::GameObject* level = tf::GameObject::Create("Level", scene);
        game::BeltGate* gate = Gate(20, level);
        // The path is set again in each round because the gate is a new one.
        lines.SetPath(scene, {belt});
        lines.CreateLineProduct(&spawn->transform(), 1.0f);
        // The product is at 20, in the middle of the gate's range from 15.5 to 24.5.
        Tick(1.5f + 2.0f);
        ASSERT_TRUE(gate->IsOpen());
        if (gone == Gone::LineCleared) {
            lines.ClearAllProducts();
            EXPECT_TRUE(Shut(gate));
        } else if (gone == Gone::GateHidden) {
            // Shown again, the gate is shut, and the old product leaving it later does not
            // shut it on a newer one.
            level->SetActive(false);
            level->SetActive(true);
            EXPECT_TRUE(Shut(gate));
            // Enter returns a value that Leave takes back, which lets the gate tell this entry
            // from the one made before it was hidden.
            const unsigned newer = gate->Enter();
            // The old product rides from 20 to 30 and leaves the range; the one occupant left must
            // be the newer entry.
            Tick(1.0f);
            EXPECT_FALSE(lines.Products()[0]->IsInside(gate));
            EXPECT_EQ(gate->Occupants(), 1);
            gate->Leave(newer);
            EXPECT_TRUE(Shut(gate));
        } else {
            // The list goes first, because Tick would otherwise call into a destroyed gate.
            gates.clear();
            tf::Scene::Current()->DestroyImmediate(level);
            lines.SetPath(scene, {belt});  // the next world: clearing reaches no dead gate
            EXPECT_TRUE(lines.GatesOn(0).empty());
            lines.CreateLineProduct(&spawn->transform(), 1.0f);
            Tick(1.5f + 3.0f);
            EXPECT_TRUE(lines.Products()[0]->IsMoving());
            // The level is already destroyed and the list empty, so the clean-up below must not
            // run again.
            continue;
        }
        gates.clear();
        tf::Scene::Current()->DestroyImmediate(level);
    }
}

// The cases sit on both sides of the steps: 2 and 3 unlocked give levels 0 and 1, 5 and 6 give 1
// and 2, 9 and 10 give 3 and 4. The last step is a single station wide.
TEST(BuildingLevelTest, LevelFollowsTheStationsUnlockedInOrder) {
    struct Case {
        int unlocked;
        int level;
    };
    for (const Case c :
         {Case{0, 0}, Case{2, 0}, Case{3, 1}, Case{5, 1}, Case{6, 2}, Case{9, 3}, Case{10, 4}}) {
        EXPECT_EQ(game::BuildingManager::LevelForUnlockedFloors(c.unlocked), c.level) << c.unlocked;
    }
}

TEST_F(LineProductsTest, BuildingWithoutLevelsLogsAndKeepsItsLevel) {
    game::BuildingManager building(tf::GameObject::Create("BuildingRoot", scene),
                                   game::WorldType::Truck);
    // The capture must exist before SetData runs, or the message would be missed.
    tf::LogCapture log;
    building.SetData();  // the template has no "Line" levels
    EXPECT_TRUE(log.Contains("BuildingManager.RefreshBuildingDisplay"));
    EXPECT_EQ(building.GetCurrentBuildingLevel(), -1);
}

}  // namespace
}  // namespace world_test

namespace world_test {
namespace {

// The first object to report progress is followed, and reports from others are ignored until it
// reports 1.0. After that the next one to report is taken up, even partway in, as the second is
// here at 0.6.
TEST_F(LineProductsTest, TheCompressorFollowsTheFirstProductUntilItIsIn) {
    game::BuildingManager building(tf::GameObject::Create("BuildingRoot", scene),
                                   game::WorldType::Truck);
    tf::GameObject* first = tf::GameObject::Create("First");
    tf::GameObject* second = tf::GameObject::Create("Second");
    building.PlayCompressorAnimation(0.2f, first);
    building.PlayCompressorAnimation(0.1f, second);
    EXPECT_EQ(building.FollowedProduct(), first);
    building.PlayCompressorAnimation(0.9f, first);
    building.PlayCompressorAnimation(0.5f, second);
    EXPECT_EQ(building.FollowedProduct(), first);
    building.PlayCompressorAnimation(1.0f, first);
    EXPECT_EQ(building.FollowedProduct(), nullptr);
    building.PlayCompressorAnimation(0.6f, second);
    EXPECT_EQ(building.FollowedProduct(), second);
}

}  // namespace
}  // namespace world_test
