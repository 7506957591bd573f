/*
 * Runs a train through a real VehicleManager on a 500-unit road with three fake stations, and
 * checks loading, the engine and hired ad cars. SetUp prepares templates, road and stations; Start
 * then creates the world and the manager, and a test steps frames until the state it wants is
 * reached. Loops that wait for a state also stop at a time limit, so a train that never gets there
 * fails an expectation instead of hanging.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "game/economy/BaseAdBoostInfo.h"
#include "game/world/transport/VehicleManager.h"
#include "unit/game/world/VehicleTemplates.h"
#include "unit/game/world/WorldFixture.h"

namespace world_test {
namespace {

using game::VehicleState;

constexpr float kFrame = 1.0f / 60.0f;

class TrainVehicleTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        templates["WoodCar_Train_Body"] = TrainBodyTemplate();
        templates["WoodCar_Train_Head"] = {{"name", "WoodCar_Train_Head"}};
        templates["BackCar"] = BackCarTemplate();
        road = MakeRoad(500.0f);
        for (std::size_t i = 0; i < 3; ++i) {
            stations[i] = std::make_unique<FakeStation>(glm::vec3(0.0f));
        }
    }
    void Start(int cars, int load) {
        game::WorldInfo& info = MakeWorld(game::WorldType::Train);
        // The car count and load are set before SetData, so the train is built with them.
        info.SetWoodCarCount(cars);
        info.SetWoodCarLoad(load);
        manager = std::make_unique<game::VehicleManager>(tf::GameObject::Create("WoodCarPar"),
                                                         tf::GameObject::Create("BackCarPar"));
        game::TransportLinks links;
        // The manager gets plain pointers to stations the fixture owns, and the index is not
        // checked, so it must be 0 to 2.
        links.station = [this](int i) { return stations[static_cast<std::size_t>(i)].get(); };
        manager->SetLinks(links);
        manager->SetRoads(road, MakeRoad(300.0f, "BackPath"));
        manager->SetData(&info);
        train = manager->GetTrain();
    }
    void Tick() { manager->UpdateVehicles(1.0f); }

    tf::SplineComputer* road = nullptr;
    std::array<std::unique_ptr<FakeStation>, 3> stations;
    // Declared after the stations, so it is destroyed before the stations its links point to.
    std::unique_ptr<game::VehicleManager> manager;
    game::TrainVehicle* train = nullptr;
};

TEST_F(TrainVehicleTest, OnlyTheCarAtTheStationLoadsAndTheTrainLeavesWhenItIsFull) {
    Start(3, 2);
    ASSERT_NE(train, nullptr);
    ASSERT_EQ(train->GetTrainCarCount(), 3);
    game::TrainCar* second = train->NormalCars()[1];
    // The pile fills once the first car has passed station 1 (245).
    float t = 0.0f;
    // Station 1 stays empty until the first car is past it, so that car has nothing to stop for
    // and the second becomes the one to load.
    while (!(train->NormalCars()[0]->Distance() > 251.0f &&
             train->NormalCars()[0]->Distance() < 300.0f) &&
           t < 30.0f) {
        Run(kFrame, [this] { Tick(); });
        t += kFrame;
    }
    stations[1]->count = 10;
    while (train->ActionCar() == nullptr && t < 30.0f) {
        Run(kFrame, [this] { Tick(); });
        t += kFrame;
    }
    ASSERT_EQ(train->ActionCar(), second);
    EXPECT_EQ(train->State(), VehicleState::Loading);
    EXPECT_NEAR(second->Distance(), 245.0f, 5.0f);
    const float stoppedAt = train->CurrentProgress();
    while (second->WoodCount() < 2 && t < 60.0f) {
        Run(kFrame, [this] { Tick(); });
        t += kFrame;
        // Checked only while the car is still short of its load, since the train may move off in
        // the frame that fills it.
        if (second->WoodCount() < 2) {
            EXPECT_FLOAT_EQ(train->CurrentProgress(), stoppedAt);  // the whole train waits
        }
    }
    EXPECT_EQ(second->WoodCount(), 2);
    EXPECT_EQ(train->NormalCars()[0]->WoodCount(), 0);
    EXPECT_EQ(train->NormalCars()[2]->WoodCount(), 0);
    // The pile had 10 logs and the car took its full load of 2; the cars in front and behind took
    // none.
    EXPECT_EQ(stations[1]->count, 8);
    Run(0.1f, [this] { Tick(); });
    EXPECT_EQ(train->State(), VehicleState::Moving);
    EXPECT_GT(train->CurrentProgress(), stoppedAt);
}

TEST_F(TrainVehicleTest, WithoutABoughtCarThereIsNoEngineAndNothingMoves) {
    Start(0, 1);
    ASSERT_NE(train, nullptr);
    EXPECT_FALSE(train->HasHead());
    Run(1.0f, [this] { Tick(); });
    EXPECT_FLOAT_EQ(train->CurrentProgress(), 0.0f);
    world->SetWoodCarCount(1);
    // A changed car count reaches the train through this call, which also gives it an engine.
    manager->UpdateVehicleVisibility(true);
    EXPECT_TRUE(train->HasHead());
    EXPECT_EQ(train->GetTrainCarCount(), 1);
    Run(1.0f, [this] { Tick(); });
    EXPECT_GT(train->CurrentProgress(), 30.0f);
}

// A hired ad car in a train world without a bought car gets an engine to pull it, and the
// engine leaves with it when the hire ends.
TEST_F(TrainVehicleTest, AdCarWithoutEngineGetsOneThatLeavesWithIt) {
    Start(0, 2);
    // No refresh is called here: adding ad time is enough for the train to gain the car.
    world->adBoostList[2]->AddAdTime();
    ASSERT_EQ(train->GetAdCarCount(), 1);
    EXPECT_TRUE(train->HasHead());
    Run(1.0f, [this] { Tick(); });
    EXPECT_GT(train->CurrentProgress(), 30.0f);
    world->adBoostList[2]->ClearBoost();
    EXPECT_EQ(train->GetAdCarCount(), 0);
    EXPECT_FALSE(train->HasHead());
}

TEST_F(TrainVehicleTest, ExpiredAdCarLeavesAfterItsLastLogIsUnloaded) {
    Start(1, 2);
    // Enough logs for the bought car and the ad car to fill up, at 2 each.
    stations[0]->count = 20;
    world->adBoostList[0]->AddAdTime();
    ASSERT_EQ(train->GetAdCarCount(), 1);
    game::TrainCar* ad = train->AdCars()[0];
    float t = 0.0f;
    while (ad->WoodCount() < 2 && t < 60.0f) {
        Run(kFrame, [this] { Tick(); });
        t += kFrame;
    }
    ASSERT_EQ(ad->WoodCount(), 2);
    world->adBoostList[0]->ClearBoost();
    EXPECT_EQ(train->GetAdCarCount(), 1);  // still on the road with its logs
    // The clock carries on from the loading loop, so 120 seconds is the limit for both together.
    while (train->GetAdCarCount() > 0 && t < 120.0f) {
        Run(kFrame, [this] { Tick(); });
        t += kFrame;
    }
    EXPECT_EQ(train->GetAdCarCount(), 0);
    // The bought car still needs pulling, so the engine stays when the ad car goes.
    EXPECT_TRUE(train->HasHead());
}

}  // namespace
}  // namespace world_test
