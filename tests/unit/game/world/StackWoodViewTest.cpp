#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "engine/prefab/Prefab.h"
#include "game/core/BroadcastCallBack.h"
#include "game/core/Send.h"
#include "game/world/stackyard/StackWoodView.h"
#include "unit/game/world/WorldFixture.h"

namespace world_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A yard of `stacks` stacks of six logs, a house with ten log models and a porter that can
// carry 18 logs; the porter's animator is left out, so only the watchdog makes it throw.
nlohmann::json Yard(int stacks) {
    nlohmann::json root = {{"name", "StackRoot"}, {"children", nlohmann::json::array()}};
    for (int s = 0; s < stacks; ++s) {
        nlohmann::json woods = nlohmann::json::array();
        for (int i = 0; i < 6; ++i) {
            woods.push_back({{"name", "Wood" + std::to_string(i)}, {"position", {0, i, 0}}});
        }
        root["children"].push_back({{"name", "Stack_" + std::to_string(s)},
                                    {"position", {s * 6.0, 0, 10}},
                                    {"children",
                                     {{{"name", "PutPoint"}, {"position", {0, 0, -3}}},
                                      {{"name", "WoodRoot"}, {"children", woods}}}}});
    }
    nlohmann::json timbers = nlohmann::json::array();
    for (int i = 0; i < 18; ++i) {
        timbers.push_back({{"name", "T" + std::to_string(i)}, {"active", false}});
    }
    nlohmann::json houseWoods = nlohmann::json::array();
    for (int i = 0; i < 10; ++i) {
        houseWoods.push_back({{"name", "W" + std::to_string(i)}});
    }
    return {{"name", "StackWood"},
            {"children",
             {root,
              {{"name", "PR_House"},
               {"position", {-10, 0, 0}},
               {"children",
                {{{"name", "Trigger"}},
                 {{"name", "Modle"}, {"children", houseWoods}},
                 {{"name", "WoodUI"}}}}},
              {{"name", "Porter"}, {"children", {{{"name", "Timbers"}, {"children", timbers}}}}},
              {{"name", "SawmillsPoint"}, {"position", {0, 0, -10}}},
              {{"name", "PutWoodPoint"}, {"position", {0, 0, -14}}},
              {{"name", "Orbs"}, {"position", {0, 0, -14}}},
              {{"name", "Magician"}, {"active", false}}}}};
}

struct Deliveries {
    std::vector<float> speeds;
    void On(game::MsgArgs args) { speeds.push_back(game::MsgArg<float>(args, 1, 0.0f)); }
};

class StackWoodViewTest : public WorldFixture {
  protected:
    void Make(int stacks) {
        game::WorldInfo& info = MakeWorld(game::WorldType::Truck, stacks);
        auto prefab = tf::PrefabLibrary::Instance().Parse(Yard(stacks), "Yard");
        yardGo = tf::Instantiate(*prefab);
        yard = std::make_unique<game::StackWoodView>(yardGo);
        yard->SetData(&info);
        source = tf::GameObject::Create("TruckSlot");
        source->transform().SetPosition({30, 3, 0});
        game::Send::RegisterMsg(game::SendType::WoodInputProcessingArea,
                                game::BroadcastCallBack::Bind<&Deliveries::On>(&delivered));
    }
    void TearDown() override {
        game::Send::UnregisterMsg(game::SendType::WoodInputProcessingArea,
                                  game::BroadcastCallBack::Bind<&Deliveries::On>(&delivered));
        yard.reset();
        WorldFixture::TearDown();
    }
    void Tick(float seconds) {
        Run(
            seconds, [this] { yard->Update(); }, kFrame);
    }
    int StackCount(int i) const {
        return world->stackDatas[static_cast<std::size_t>(i)].StackWoodCount();
    }
    int House() const { return world->subWoodHomeData->SubWoodCount(); }

    tf::GameObject* yardGo = nullptr;
    std::unique_ptr<game::StackWoodView> yard;
    tf::GameObject* source = nullptr;
    Deliveries delivered;
};

// Logs launched together all aim at the first stack with room; the ones that find it full
// go into the house instead of vanishing.
TEST_F(StackWoodViewTest, LogsInFlightAimAtTheFirstStackAndTheOverflowIsKept) {
    Make(1);
    for (int i = 0; i < 7; ++i) {
        yard->AddWood(&source->transform());
    }
    EXPECT_EQ(yard->FlightsInAir(), 7);
    Run(0.25f, [this] { yard->Update(); });  // land, before the porter picks any up
    EXPECT_EQ(StackCount(0), 6);
    EXPECT_EQ(House(), 1);
}

TEST_F(StackWoodViewTest, FullStacksSendLogsIntoTheHouseWhichRefillsAStackThePorterEmptied) {
    Make(2);
    world->stackDatas[0].SetStackWoodCount(6);
    world->stackDatas[1].SetStackWoodCount(6);
    yard->Refresh();
    for (int i = 0; i < 15; ++i) {
        yard->AddWood(&source->transform());
    }
    // Landing happens on the yard's tick; the porter starts walking at the same time.
    Tick(0.25f);
    EXPECT_EQ(House(), 15);
    // The porter takes the last stack first, empties it and asks the house to refill it.
    Tick(6.0f);
    EXPECT_LT(House(), 15);
    EXPECT_EQ(StackCount(0) + StackCount(1) + House() + yard->GetPorter().WoodCount() +
                  yard->FlightsInAir() + static_cast<int>(delivered.speeds.size()),
              27);
}

TEST_F(StackWoodViewTest, PorterThrowsAfterTheWatchdogAndEachThrowMakesAProduct) {
    Make(1);
    world->stackDatas[0].SetStackWoodCount(2);
    yard->Refresh();
    Tick(5.0f);  // walk, pick both logs, walk to the sawmill, turn, wait for the throw event
    EXPECT_EQ(yard->GetPorter().WoodCount(), 2);
    EXPECT_TRUE(yard->GetPorter().IsPutOk());
    EXPECT_TRUE(delivered.speeds.empty());
    Tick(12.0f);  // no animation event: the watchdog throws every 5 s
    EXPECT_EQ(yard->GetPorter().WoodCount(), 0);
    ASSERT_EQ(delivered.speeds.size(), 2u);
    EXPECT_FLOAT_EQ(delivered.speeds[0], 1.0f);
    EXPECT_TRUE(yard->GetPorter().IsIdle());
}

TEST_F(StackWoodViewTest, PorterWithEighteenLogsGoesToTheSawmillThoughStacksHaveMore) {
    Make(4);
    for (int i = 0; i < 4; ++i) {
        world->stackDatas[static_cast<std::size_t>(i)].SetStackWoodCount(6);
    }
    yard->Refresh();
    Tick(12.0f);
    EXPECT_EQ(yard->GetPorter().WoodCount(), 18);
    EXPECT_EQ(StackCount(0), 6);  // the first stack is left for the next trip
    EXPECT_TRUE(yard->GetPorter().IsPut());
}

TEST_F(StackWoodViewTest, MagicianTakesFromTheHouseFirstEveryFifthOfASecond) {
    Make(1);
    world->stackDatas[0].SetStackWoodCount(3);
    world->subWoodHomeData->SetSubWoodCount(4);
    world->magicTime = 100.0f;
    yard->Refresh();
    Tick(0.81f);  // four casts at 0.2, 0.4, 0.6, 0.8
    EXPECT_EQ(House(), 0);
    Tick(1.1f);  // the first flights (1 s) have landed
    EXPECT_GE(delivered.speeds.size(), 4u);
    EXPECT_FLOAT_EQ(delivered.speeds[0], 2.0f);
}

TEST_F(StackWoodViewTest, CountsLiveInTheSaveAndComeBackWithTheWorld) {
    Make(2);
    for (int i = 0; i < 9; ++i) {
        yard->AddWood(&source->transform());
    }
    Run(0.25f, [this] { yard->Update(); });
    EXPECT_EQ(StackCount(0), 6);
    EXPECT_EQ(StackCount(1), 3);
    game::WorldInfo again(row);
    EXPECT_EQ(again.stackDatas[0].StackWoodCount(), 6);
    EXPECT_EQ(again.stackDatas[1].StackWoodCount(), 3);
}

}  // namespace
}  // namespace world_test
