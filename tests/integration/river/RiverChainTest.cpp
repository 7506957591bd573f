/*
 * Checks the log chain by bookkeeping: it seeds a save, boots, listens for logs entering the
 * water, runs the world, then rebuilds the expected income from the counters kept by the station
 * views and compares it with the world's money. Counting actions instead of fixing an amount keeps
 * the test independent of timing and prices.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>

#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/core/StateDump.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"
#include "game/world/river/WaterWood.h"
#include "game/world/river/WoodManager.h"
#include "game/world/stations/crane/FloorGantrycraneView.h"
#include "game/world/stations/lumberyard/FloorLumberjack.h"
#include "game/world/stations/lumberyard/FloorLumberyardsView.h"
#include "integration/GameHarness.h"

namespace {

// Tallies messages by the station type in their second argument. The callback is bound to this
// object's address, so it must stay in place while registered.
struct Thrown {
    std::map<game::FloorChildType, int> byLane;
    void On(game::MsgArgs args) { ++byLane[game::MsgArg<game::FloorChildType>(args, 1)]; }
};

// World 1 after the tutorial with its three logging yards and three cranes unlocked: in two
// minutes the logs go from every yard down its lane onto its crane's pile, and the world's
// uncollected money grows by exactly what the chops and the drops earn.
TEST(RiverChain, EveryYardFeedsItsCraneAndEveryActionPays) {
    tf::test::GameHarness game;
    // The keys are written before BootToMain so that the managers load them as an existing save.
    game::LocalSave::SetInt(game::TutorialMgr::TutorialProgressName,
                            static_cast<int>(game::TutorialType::End));
    for (int floorId : {1, 2, 4, 5, 7, 8}) {
        game::LocalSave::SetInt(fmt::format("1_{}_SaveFloorLevel", floorId), 1);
        game::LocalSave::SetString(fmt::format("1_{}_SaveFloorState", floorId), "Unlock");
    }
    ASSERT_TRUE(game.BootToMain());
    Thrown thrown;
    game::Send::RegisterMsg(game::SendType::WoodInputWater,
                            game::BroadcastCallBack::Bind<&Thrown::On>(&thrown));

    game::WorldInfo& world = *game::WorldMgr::Instance().GetCurrentInfo();
    ASSERT_EQ(world.WorldID, 1);
    const double before = world.BattleMoney();
    // 2400 steps of 0.05 s, coarser than the default frame.
    game.StepSeconds(120.0, 0.05);

    double expected = 0.0;
    std::map<game::FloorChildType, int> chops;
    for (const game::FloorLumberyardsView* yard : game::FloorLumberyardsView::All()) {
        // A view without a station has no price to read and is left out of the sum.
        if (yard->Info() == nullptr) {
            continue;
        }
        int n = 0;
        for (const auto& jack : yard->Lumberjacks()) {
            n += jack->chopCount;
        }
        chops[yard->ChildType()] = n;
        // For example, 12 chops at a getMoney of 5 add 60.
        expected += n * yard->Info()->getMoney;
    }
    std::map<game::FloorChildType, int> drops;
    for (const game::FloorGantrycraneView* crane : game::FloorGantrycraneView::All()) {
        if (crane->Info() == nullptr) {
            continue;
        }
        drops[crane->ChildType()] = crane->Cycle().dropCount;
        expected += crane->Cycle().dropCount * crane->Info()->getMoney;
    }
    for (auto yard :
         {game::FloorChildType::Axe, game::FloorChildType::Chainsaws, game::FloorChildType::Gear}) {
        // Indexing the map gives 0 for a yard that had no view, so its absence fails here as well.
        EXPECT_GT(chops[yard], 0) << game::EnumName(yard);
        EXPECT_GT(thrown.byLane[yard], 0) << game::EnumName(yard);
    }
    for (auto crane : {game::FloorChildType::Navyblue, game::FloorChildType::Yellow,
                       game::FloorChildType::Orange}) {
        EXPECT_GT(drops[crane], 0) << game::EnumName(crane);
    }
    // The tolerance is relative, with a floor for small sums: 5000 expected allows 0.005, while
    // anything below 1 allows 0.000001.
    EXPECT_NEAR(world.BattleMoney() - before, expected, 1e-6 * std::max(1.0, expected));
    const nlohmann::json dump = game::StateDump::Build();
    ASSERT_TRUE(dump.contains("river"));
    EXPECT_EQ(dump["river"]["yards"].size(), 3u);
    EXPECT_EQ(dump["river"]["cranes"].size(), 3u);
    EXPECT_FALSE(game.log().Contains("Missing water points"));
    // Thrown is destroyed before the game, so the callback is removed first; a message sent during
    // teardown would otherwise reach a dead object.
    game::Send::UnregisterMsg(game::SendType::WoodInputWater,
                              game::BroadcastCallBack::Bind<&Thrown::On>(&thrown));
}

}  // namespace
