/*
 * Drives the vehicle manager frame by frame against fake log piles and small templates and checks
 * how trucks and recycle vehicles behave. Start builds the world record, the piles and the manager
 * in that order, and each Tick then passes the shared speed to UpdateVehicles. Tests steer the
 * vehicles with messages, with direct calls, or by changing the world record and the piles. Time
 * moves only through Run, so every wait is counted in simulated seconds.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/core/Log.h"
#include "game/core/Send.h"
#include "game/economy/BaseAdBoostInfo.h"
#include "game/world/transport/VehicleManager.h"
#include "unit/game/world/VehicleTemplates.h"
#include "unit/game/world/WorldFixture.h"

namespace world_test {
namespace {

using game::VehicleState;

constexpr float kFrame = 1.0f / 60.0f;

class VehicleManagerTest : public WorldFixture {
  protected:
    // The base set-up comes first because it prepares the pool and its template loader. The
    // templates added here are looked up later, when the pool asks for them by name.
    void SetUp() override {
        WorldFixture::SetUp();
        templates["WoodCar_Truck"] = TruckTemplate();
        templates["WoodCar_Train_Body"] = TrainBodyTemplate();
        templates["WoodCar_Train_Head"] = {{"name", "WoodCar_Train_Head"}};
        templates["BackCar"] = BackCarTemplate();
        road = MakeRoad(640.0f);
        backRoad = MakeRoad(400.0f, "BackPath");
        boxPoint = tf::GameObject::Create("BoxPoint");
    }

    // Sets the bought count and load before the manager sees the record, then hands over links,
    // roads and data in that order. stationsAt gives each pile's distance along the road, which
    // Travel turns into a spline position so that the pile lies on the road itself.
    void Start(game::WorldType type, int cars, int load, std::array<float, 3> stationsAt) {
        game::WorldInfo& info = MakeWorld(type);
        info.SetWoodCarCount(cars);
        info.SetWoodCarLoad(load);
        for (std::size_t i = 0; i < 3; ++i) {
            const double p = road->Travel(0.0, stationsAt[i]);
            stations[i] = std::make_unique<FakeStation>(road->EvaluatePosition(p));
        }
        manager = std::make_unique<game::VehicleManager>(tf::GameObject::Create("WoodCarPar"),
                                                         tf::GameObject::Create("BackCarPar"));
        game::TransportLinks links;
        // The links are lambdas over the fixture, so a test can change carSpeed or a pile later
        // and the next call through the link sees it.
        links.station = [this](int i) { return stations[static_cast<std::size_t>(i)].get(); };
        links.isCarSpeed = [this] { return carSpeed; };
        links.boxPoint = [this] { return &boxPoint->transform(); };
        manager->SetLinks(links);
        manager->SetRoads(road, backRoad);
        manager->SetData(&info);
    }
    void Tick() { manager->UpdateVehicles(speed); }
    // Ticks until done() holds or limit seconds have passed and returns the simulated time used.
    // It returns 0 if done() holds at once, and a timeout is not a failure in itself, so callers
    // check the state afterwards.
    template <class P>
    float RunUntil(P&& done, float limit) {
        float t = 0.0f;
        while (!done() && t < limit) {
            Run(kFrame, [this] { Tick(); });
            t += kFrame;
        }
        return t;
    }
    game::TruckVehicle* Truck(int i) const {
        return manager->Trucks()[static_cast<std::size_t>(i)];
    }

    tf::SplineComputer* road = nullptr;
    tf::SplineComputer* backRoad = nullptr;
    tf::GameObject* boxPoint = nullptr;
    std::array<std::unique_ptr<FakeStation>, 3> stations;
    std::unique_ptr<game::VehicleManager> manager;
    bool carSpeed = false;
    float speed = 1.0f;
};

TEST_F(VehicleManagerTest, BoughtCountDecidesWhichTrucksShowAndAdTrucksComeWithTheirBoost) {
    Start(game::WorldType::Truck, 0, 1, {305, 415, 505});
    ASSERT_EQ(manager->Trucks().size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(Truck(i)->IsActive()) << i;
    }
    // Boost 1 brings truck 6 here, and boost 0 brings truck 5 in the expiry test. No truck has
    // been bought, so truck 0 must stay hidden.
    world->adBoostList[1]->AddAdTime();  // sends RefreshAdVehicleView
    EXPECT_TRUE(Truck(6)->IsActive());
    EXPECT_TRUE(Truck(6)->IsAdVehicle());
    EXPECT_FALSE(Truck(0)->IsActive());

    world->SetWoodCarCount(2);
    manager->UpdateVehicleVisibility(true);
    EXPECT_TRUE(Truck(0)->IsActive());
    EXPECT_TRUE(Truck(1)->IsActive());
    EXPECT_FALSE(Truck(2)->IsActive());
    EXPECT_EQ(manager->GetNewTransportVehicles(), Truck(1));
}

TEST_F(VehicleManagerTest, TruckLoadsEveryHalfSecondAndUnloadsEveryThreeTenths) {
    Start(game::WorldType::Truck, 1, 3, {305, 415, 505});
    // Five logs against a load of three leave two in the pile once the truck is full.
    stations[0]->count = 5;
    game::TruckVehicle* truck = Truck(0);
    RunUntil([&] { return truck->State() == VehicleState::Loading; }, 30.0f);
    ASSERT_EQ(truck->State(), VehicleState::Loading);
    const float first = RunUntil([&] { return truck->WoodCount() == 1; }, 5.0f);
    const float second = RunUntil([&] { return truck->WoodCount() == 2; }, 5.0f);
    // The waits are measured in whole frames, so the tolerance is two and a half frames, about
    // 0.042 s.
    EXPECT_NEAR(first, 0.5f, 2.5f * kFrame);
    EXPECT_NEAR(second, 0.5f, 2.5f * kFrame);
    RunUntil([&] { return truck->WoodCount() == 3; }, 5.0f);
    EXPECT_EQ(truck->State(), VehicleState::Moving);
    EXPECT_EQ(stations[0]->count, 2);

    int unloaded = 0;
    std::vector<float> at;
    float clock = 0.0f;
    struct Counter {
        int* n;
        void On(game::MsgArgs) { ++*n; }
    } counter{&unloaded};
    game::Send::RegisterMsg(game::SendType::WoodInputStackWood,
                            game::BroadcastCallBack::Bind<&Counter::On>(&counter));
    RunUntil([&] { return truck->State() == VehicleState::Unloading; }, 60.0f);
    ASSERT_EQ(truck->State(), VehicleState::Unloading);
    while (unloaded < 3 && clock < 5.0f) {
        const int before = unloaded;
        Run(kFrame, [this] { Tick(); });
        clock += kFrame;
        if (unloaded != before) {
            at.push_back(clock);
        }
    }
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[1] - at[0], 0.3f, 1.5f * kFrame);
    EXPECT_NEAR(at[2] - at[1], 0.3f, 1.5f * kFrame);
    EXPECT_EQ(truck->WoodCount(), 0);
    // The binding holds the address of the local counter, so it has to come off before counter
    // goes out of scope.
    game::Send::UnregisterMsg(game::SendType::WoodInputStackWood,
                              game::BroadcastCallBack::Bind<&Counter::On>(&counter));
}

TEST_F(VehicleManagerTest, ExpiringAdTruckDeliversItsLoadBeforeLeaving) {
    Start(game::WorldType::Truck, 0, 2, {305, 415, 505});
    stations[0]->count = 6;
    world->adBoostList[0]->AddAdTime();
    game::TruckVehicle* ad = Truck(5);
    ASSERT_TRUE(ad->IsActive());
    RunUntil([&] { return ad->WoodCount() == 2; }, 60.0f);
    ASSERT_EQ(ad->WoodCount(), 2);
    world->adBoostList[0]->ClearBoost();  // the boost ends with logs on board
    // The truck stays visible while loaded and may go only after the two logs are delivered.
    EXPECT_TRUE(ad->IsActive());
    RunUntil([&] { return !ad->IsActive(); }, 60.0f);
    EXPECT_FALSE(ad->IsActive());
    EXPECT_EQ(ad->WoodCount(), 0);
    EXPECT_FALSE(ad->IsAdVehicle());
    EXPECT_TRUE(manager->AdTrucks().empty());
}

TEST_F(VehicleManagerTest, ClickBoostTriplesSpeedAndASecondClickExtendsIt) {
    Start(game::WorldType::Truck, 2, 1, {305, 415, 505});
    game::Send::SendMsg(game::SendType::ClickTransportVehicle);
    EXPECT_FLOAT_EQ(Truck(0)->AccelerationMultiplier(), 3.0f);
    EXPECT_FLOAT_EQ(Truck(1)->AccelerationMultiplier(), 3.0f);
    Run(0.3f, [this] { Tick(); });
    game::Send::SendMsg(game::SendType::ClickTransportVehicle);
    Run(0.45f, [this] { Tick(); });  // 0.75 s after the first click
    EXPECT_FLOAT_EQ(Truck(0)->AccelerationMultiplier(), 3.0f);
    // This is 51 frames after the first click and 33 after the second, and the boost is over. It
    // still held 27 frames after the second, so it runs about half a second from the last click.
    Run(0.1f, [this] { Tick(); });  // 0.85 s
    EXPECT_FLOAT_EQ(Truck(0)->AccelerationMultiplier(), 1.0f);
}

// A moving truck blocked by a loading truck overtakes it only when the loading truck still has
// room for three logs and its pile holds three.
TEST_F(VehicleManagerTest, OvertakesOnlyAWellStockedLoadingTruckWithRoom) {
    struct Case {
        int onBoard;
        int pile;
        bool overtakes;
    };
    // With a load of five, two on board leave room for three, and three leave room for two. The
    // second case therefore fails on the pile and the third on the room.
    for (const Case c : {Case{2, 3, true}, Case{2, 2, false}, Case{3, 3, false}}) {
        Start(game::WorldType::Truck, 2, 5, {305, 415, 505});
        game::TruckVehicle* loading = Truck(0);
        game::TruckVehicle* blocked = Truck(1);
        // The truck takes its onBoard logs out of this pile, so c.pile is what remains: in the
        // first case 2 + 3 = 5 logs shrink to 3.
        stations[0]->count = c.onBoard + c.pile;
        // Only the first truck drives, so the second cannot meet it on the way.
        float t = 0.0f;
        while (loading->WoodCount() < c.onBoard && t < 60.0f) {
            Run(kFrame, [&] { loading->Update(1.0f); });
            t += kFrame;
        }
        ASSERT_EQ(loading->WoodCount(), c.onBoard);
        ASSERT_EQ(stations[0]->count, c.pile);
        game::Send::SendMsg(game::SendType::TruckObstacleAhead, {blocked, loading->ItemGO()});
        EXPECT_EQ(blocked->IsTurning(), c.overtakes && loading->State() == VehicleState::Loading)
            << c.onBoard << " " << c.pile;
        // Start replaces the world before it replaces the manager, so the manager is cleared while
        // its old world still exists.
        manager->ClearData();
    }
}

TEST_F(VehicleManagerTest, QueuedTrucksNeverOverlap) {
    Start(game::WorldType::Truck, 5, 13, {305, 415, 505});
    stations[0]->count = 400;
    stations[1]->count = 400;
    stations[2]->count = 400;
    float closest = 1e9f;
    Run(
        60.0f,
        [&] {
            Tick();
            // Five trucks give ten pairs, measured after each frame's update, so a brief overlap
            // between two stops counts too.
            for (int a = 0; a < 5; ++a) {
                for (int b = a + 1; b < 5; ++b) {
                    const glm::vec3 pa = Truck(a)->ItemGO()->transform().position();
                    const glm::vec3 pb = Truck(b)->ItemGO()->transform().position();
                    closest = std::min(closest, glm::distance(pa, pb));
                }
            }
        },
        kFrame);
    EXPECT_GT(closest, 6.0f);
}

// Two trucks whose bodies overlap (an overtake landing beside a truck that has just driven on)
// must not wait for each other: the one ahead on the road drives on.
TEST_F(VehicleManagerTest, OverlappingTrucksDoNotWaitForEachOther) {
    Start(game::WorldType::Truck, 2, 1, {305, 415, 505});
    game::TruckVehicle* front = Truck(0);
    game::TruckVehicle* back = Truck(1);
    // Both at nearly the same spot of an empty stretch of road.
    front->SetData(world.get(), road);
    back->SetData(world.get(), road);
    const float at = 100.0f;
    Run(kFrame, [&] {});
    for (auto* t : {front, back}) {
        t->PlaceAt(at);
    }
    // The second placing puts the back truck two units behind the front one, and the stored
    // progress is then set to match for both.
    back->PlaceAt(at - 2.0f);
    front->SetProgressForTest(at);
    back->SetProgressForTest(at - 2.0f);
    Run(1.0f, [this] { Tick(); });
    EXPECT_GT(front->CurrentProgress(), at + 20.0f);
    EXPECT_GT(back->CurrentProgress(), at);  // once the front one has pulled away
}

TEST_F(VehicleManagerTest, RecycleVehicleTakesOneFlyingBoxAtATimeAndReturnsEmpty) {
    Start(game::WorldType::Truck, 1, 1, {305, 415, 505});
    const auto& backs = manager->RecycleVehicles();
    RunUntil([&] { return backs[0]->IsIdle(); }, 30.0f);
    ASSERT_TRUE(backs[0]->IsIdle());
    EXPECT_FALSE(backs[1]->IsIdle());  // queued behind, out of the loading zone

    backs[0]->AddBox();
    EXPECT_TRUE(backs[0]->IsBoxAnimating());
    backs[0]->AddBox();  // refused: a box is still flying
    EXPECT_EQ(backs[0]->BoxCount(), 1);
    Run(0.45f, [this] { Tick(); });
    backs[0]->AddBox();
    EXPECT_EQ(backs[0]->BoxCount(), 2);

    manager->SendRecycleVehicleBack();
    Run(kFrame, [this] { Tick(); });
    EXPECT_TRUE(backs[0]->IsReturning());
    RunUntil([&] { return backs[0]->State() == game::RecycleVehicle::VehicleState::Moving; },
             30.0f);
    EXPECT_EQ(backs[0]->BoxCount(), 0);
    // 200 is half of the 400-unit back road: the vehicle is empty and moving again by the time it
    // is in the far half.
    EXPECT_GE(backs[0]->CurrentProgress(), 200.0f);
    RunUntil([&] { return backs[1]->IsIdle(); }, 30.0f);
    EXPECT_TRUE(backs[1]->IsIdle());    // the next one moves up
    manager->SendRecycleVehicleBack();  // it carries nothing: it stays
    Run(kFrame, [this] { Tick(); });
    EXPECT_TRUE(backs[1]->IsIdle());
}

TEST_F(VehicleManagerTest, BoxWithoutBoxPointIsLoggedAndTheVehicleRefusesMore) {
    Start(game::WorldType::Truck, 1, 1, {305, 415, 505});
    // Links without a boxPoint leave the flying box no target. SetData runs again after the
    // change, in the same order as in Start.
    game::TransportLinks links;
    manager->SetLinks(links);
    manager->SetData(world.get());
    const auto& backs = manager->RecycleVehicles();
    tf::LogCapture log;
    backs[0]->AddBox();
    EXPECT_TRUE(log.Contains("Target Box is null!"));
    Run(1.0f, [this] { Tick(); });
    backs[0]->AddBox();
    // The first box was counted although it had no target, and a full second later the vehicle
    // still refuses another.
    EXPECT_EQ(backs[0]->BoxCount(), 1);
}

}  // namespace
}  // namespace world_test
