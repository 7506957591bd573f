#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefab/Prefab.h"
#include "engine/spline/SplineComputer.h"
#include "game/core/ObjectPool.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"
#include "game/world/production/BuildingManager.h"
#include "game/world/production/FabricationmachineCollor.h"
#include "game/world/production/LineProducts.h"
#include "game/world/production/LineProductsManager.h"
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
        tf::Time::Reset();
        game::ObjectPool::Instance().Init();
        game::ObjectPool::Instance().SetTemplateLoader([](const std::string& path) {
            const std::string name = path.substr(path.rfind('/') + 1);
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
        belt->SetPointPositions({{0, 0, 0}, {50, 0, 0}, {100, 0, 0}});
        lines.SetPath(scene, {belt});
        lines.SetHost(game::WorldMgr::Instance().GetCurrentInfo(), nullptr, nullptr);
        spawn = tf::GameObject::Create("PutWoodPoint");
    }
    game::FabricationmachineCollor* Machine(FloorChildType type, float x) {
        tf::GameObject* go = tf::GameObject::Create("OnTrigger", scene);
        go->transform().SetPosition({x, 0, 6});
        auto* trigger = go->AddComponent<game::FabricationmachineCollor>();
        game::FloorInfo* floor = game::FloorMgr::Instance().GetFloorInfo(1, type);
        floor->SetFloorLevel(5);
        trigger->floorInfo = floor;
        return trigger;
    }
    void Tick(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            tf::Time::Mutable().deltaTime = kFrame;
            lines.UpdateProducts(1.0f);
        }
    }
    double Money() const { return game::WorldMgr::Instance().GetCurrentInfo()->BattleMoney(); }

    tf::Engine engine;
    tf::GameObject* scene = nullptr;
    tf::SplineComputer* belt = nullptr;
    tf::GameObject* spawn = nullptr;
    game::LineProductsManager lines;
};

TEST_F(LineProductsTest, EveryMachinePassedPaysAndTheProductShowsTheLastMachinesGoods) {
    game::FabricationmachineCollor* furniture = Machine(FloorChildType::Furniture, 30);
    game::FabricationmachineCollor* instrument = Machine(FloorChildType::Instrument, 70);
    furniture->floorInfo->SetFloorSkin(2);
    ASSERT_EQ(lines.TriggersOn(0).size(), 2u);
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
    Tick(0.75f);  // 1 s + 0.5 s of start animation at double speed
    EXPECT_TRUE(product->IsMoving());
    const float at = product->CurrentProgress();
    Tick(1.0f);
    EXPECT_NEAR(product->CurrentProgress() - at, 20.0f, 0.5f);
}

TEST_F(LineProductsTest, FreeProductsAreReusedBeforeNewOnesAreMade) {
    lines.CreateLineProduct(&spawn->transform(), 2.0f);
    Tick(15.0f);
    ASSERT_EQ(lines.Products()[0]->State(), game::LineProducts::ProductState::None);
    lines.CreateLineProduct(&spawn->transform(), 2.0f);
    EXPECT_EQ(lines.Products().size(), 1u);
}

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
    tf::LogCapture log;
    building.SetData();  // the template has no "Line" levels
    EXPECT_TRUE(log.Contains("BuildingManager.RefreshBuildingDisplay"));
    EXPECT_EQ(building.GetCurrentBuildingLevel(), -1);
}

}  // namespace
}  // namespace world_test

namespace world_test {
namespace {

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
