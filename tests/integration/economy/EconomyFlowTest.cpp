/*
 * Plays the economy through the real managers and checks that its results survive a restart. Tests
 * that restart quit the session, destroy the harness and boot a new one on the same save folder,
 * so the second game knows only what was saved. Time away is made by advancing the fake clock
 * between two boots. The harness tears the singletons down with it, so a station or manager
 * reference taken in one boot must be looked up again in the next.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "game/core/FakeClock.h"
#include "game/core/IClock.h"
#include "game/core/LocalSave.h"
#include "game/core/StateDump.h"
#include "game/economy/BoostMgr.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/MissionInfo.h"
#include "game/economy/MissionMgr.h"
#include "game/economy/OfflineMgr.h"
#include "game/economy/ResetWorldMgr.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"
#include "integration/GameHarness.h"
#include "support/TempDir.h"

namespace {

using game::FloorMgr;
using game::WorldMgr;

// Needs a booted game: the pointer is dereferenced unchecked, and the station belongs to FloorMgr,
// so the reference ends with the harness.
game::FloorInfo& Station(int world, int floorId) {
    return *FloorMgr::Instance().GetFloorInfo(world, FloorMgr::GetFloorChildTypeById(floorId));
}

// The real game, booted headless, on a clock the test moves.
class EconomyFlow : public ::testing::Test {
  protected:
    // The clock goes in before the first Boot, so the game reads the test's time from its first
    // frame.
    void SetUp() override {
        clock_.SetUtcMilliseconds(1'800'000'000'000);
        game::Clock::Set(&clock_);
    }
    // Harnesses are locals of the test bodies, so they are gone by now; the clock is detached
    // before clock_ itself is destroyed.
    void TearDown() override { game::Clock::Set(nullptr); }

    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value;
    // a failed boot is recorded and the test carries on.
    std::unique_ptr<tf::test::GameHarness> Boot() {
        auto game = std::make_unique<tf::test::GameHarness>(dir_.Path());
        EXPECT_TRUE(game->BootToMain());
        return game;
    }

    // Lives as long as the test, so each Boot reopens the save left by the one before.
    tf::test::TempDir dir_;
    game::FakeClock clock_;
};

TEST_F(EconomyFlow, FirstWorldFromUnlockToAStagedStation) {
    auto game = Boot();
    auto& gold = game::CurrencyMgr::Instance();
    game::FloorInfo& yard = Station(1, 1);
    yard.UnlockFloor(false, false);
    ASSERT_EQ(yard.FloorLevel(), 1);
    // Stations earn into the world; collecting moves it into gold.
    for (int i = 0; i < 10; ++i) {
        yard.AddSceneMoney();
    }
    WorldMgr::Instance().TotalCollect();
    // Exact only because gold stood at 0 before collecting.
    EXPECT_EQ(gold.Gold(), 10.0 * yard.getMoney);
    // Vehicles: the first is free, then priced.
    game::WorldInfo& world = *WorldMgr::Instance().GetCurrentInfo();
    EXPECT_TRUE(world.UpgradeWoodCarCount(false));
    // Both prices are read before either purchase and the gold is exactly their sum, so ending at
    // 0 shows that each was charged once at the quoted price.
    gold.SetGold(world.GetUpgradeCarCountMoney() + world.GetUpgradeCarLoadMoney());
    EXPECT_TRUE(world.UpgradeWoodCarCount(false));
    EXPECT_TRUE(world.UpgradeWoodCarLoad(false));
    EXPECT_EQ(gold.Gold(), 0.0);
    // Level the crane to the top, paying each level, then stage it.
    game::FloorInfo& crane = Station(1, 2);
    gold.SetGold(100.0);
    crane.UnlockFloor(false, false);
    ASSERT_EQ(crane.FloorLevel(), 1);
    while (crane.FloorLevel() < 25) {
        // The price is read again on each turn because it belongs to the current level. Going from
        // 1 to 25 takes 24 upgrades, and the ASSERT stops the loop if one is refused.
        gold.SetGold(crane.upgradeMoney);
        ASSERT_TRUE(crane.UpgradeFloor(false));
    }
    crane.UpgradeStage();
    EXPECT_EQ(crane.FloorStage(), 1);
    game->session().Quit();
    // The old game must be gone before the next boots. From here gold, yard, world and crane refer
    // to destroyed objects, so the checks below fetch them again.
    game.reset();
    auto again = Boot();
    EXPECT_EQ(Station(1, 2).FloorStage(), 1);
    // Staging put the level back from 25 to 1.
    EXPECT_EQ(Station(1, 2).FloorLevel(), 1);
    EXPECT_EQ(WorldMgr::Instance().GetCurrentInfo()->WoodCarCount(), 2);
    EXPECT_EQ(FloorMgr::Instance().allBattleProfit,
              Station(1, 1).GetGetMoneySpeed() + Station(1, 2).GetGetMoneySpeed());
}

TEST_F(EconomyFlow, ConstructionOfflineEarningsAndBoostsGoOnWhileTheGameIsClosed) {
    {
        auto game = Boot();
        Station(1, 1).UnlockFloor(true, false);
        WorldMgr::Instance().SetCurrentWorldID(2);
        game::FloorInfo& axe2 = Station(2, 1);
        axe2.UnlockFloor(true, false);
        ASSERT_EQ(axe2.State(), game::FloorState::Build);
        game::BoostMgr::Instance().AddTime(game::BoostType::Boost_x2, 600);
        game->session().Quit();
    }
    // An hour outlasts both the 600 s boost and the construction.
    clock_.AdvanceSeconds(3600);
    {
        auto game = Boot();
        game->StepFrames(2);
        EXPECT_EQ(Station(2, 1).State(), game::FloorState::Unlock) << "built while away";
        EXPECT_EQ(game::BoostMgr::Instance().GetTotalMul(), 1.0f) << "boost ran out while away";
        auto& offline = game::OfflineMgr::Instance();
        ASSERT_TRUE(offline.IsWindowOpen());
        // Only station 1 of world 1 earned while away; the cap is five minutes.
        EXPECT_EQ(offline.Reward, Station(1, 1).GetGetMoneySpeed() * 300.0);
        offline.Collect(1);
        EXPECT_EQ(game::CurrencyMgr::Instance().Gold(), Station(1, 1).GetGetMoneySpeed() * 300.0);
        game::BoostMgr::Instance().AddTime(game::BoostType::Boost_x4, 1800);
        game->session().Quit();
    }
    // The x4 boost had 1800 s, so 1200 s remain at the next boot.
    clock_.AdvanceSeconds(600);
    auto game = Boot();
    EXPECT_EQ(game::BoostMgr::Instance().GetTotalMul(), 4.0f) << "still running after 10 min";
}

TEST_F(EconomyFlow, ClearingWorld29ResetsTheGame) {
    {
        tf::test::GameHarness prepare(dir_.Path());
        ASSERT_TRUE(prepare.BootToMain());
        // Written after this boot has finished, so it is the next boot that finds world 29 with
        // its ten stations at level 25 and performs the reset.
        game::LocalSave::SetInt("SaveCurrentScene", 29);
        for (int f = 1; f <= 10; ++f) {
            game::LocalSave::SetInt(fmt::format("29_{}_SaveFloorLevel", f), 25);
        }
        game::LocalSave::SetString("Diamond", "30");
        prepare.session().Quit();
    }
    auto game = Boot();
    EXPECT_EQ(game::ResetWorldMgr::Instance().ResetWorldLevel(), 1);
    EXPECT_EQ(WorldMgr::Instance().CurrentWorldID(), 1);
    EXPECT_EQ(Station(1, 1).FloorLevel(), 1);
    EXPECT_EQ(Station(29, 10).FloorLevel(), 0);
    EXPECT_EQ(game::CurrencyMgr::Instance().Diamond(), 30.0);
    const auto dump = game::StateDump::Build();
    EXPECT_EQ(dump["resetLevel"], 1);
    EXPECT_EQ(dump["currentWorld"], 1);
}

TEST_F(EconomyFlow, MissionsCompleteAndRefill) {
    auto game = Boot();
    Station(1, 1).UnlockFloor(true, false);
    for (int round = 0; round < 3; ++round) {
        for (const auto& slot : game::MissionMgr::Instance().Missions()) {
            if (slot->MissionType() == game::MissionType::Earn) {
                game::CurrencyMgr::Instance().AddCoin(slot->TargetValue());
                ASSERT_TRUE(slot->CompleteMission());
                // Read from the same slot after completion, so the slot must already hold a new
                // mission with a target of its own.
                EXPECT_GT(slot->TargetValue(), 0.0);
            }
        }
    }
    EXPECT_GT(game::CurrencyMgr::Instance().Diamond(), 0.0);
    game->StepSeconds(1.0);
    EXPECT_EQ(game->UnexpectedErrors(), 0);
}

}  // namespace
