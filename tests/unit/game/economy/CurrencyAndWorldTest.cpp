/*
 * Checks gold, diamonds, worlds and boosts through the live economy managers, on a fresh save and
 * a clock that moves only when told. A test writes the save keys it needs, calls Boot() so that
 * the managers load them, then drives the managers directly or by Send messages and reads back
 * values in memory and text in the save. The two can differ: gold keeps its fraction in memory,
 * and battle money reaches the save only on a message. A reset of the singletons ends the use of
 * earlier references.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/economy/BoostInfo.h"
#include "game/economy/BoostTimer.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/PriceFormulas.h"
#include "game/economy/WorldInfo.h"
#include "tests/unit/game/economy/EconomyFixture.h"

namespace {

using economy_test::EconomyFixture;
using game::LocalSave;

using CurrencyTest = EconomyFixture;

// Ties go to the even neighbour, so 2.5 is stored as "2" but 3.5 as "4"; 7.49 and 4.51 go to the
// nearest whole number.
TEST_F(CurrencyTest, DiamondsRoundToEvenAndGoldIsSavedAsWholeText) {
    Boot();
    for (const auto& [set, stored] : std::vector<std::pair<double, std::string>>{
             {2.5, "2"}, {3.5, "4"}, {7.49, "7"}, {4.51, "5"}}) {
        Currency().SetDiamond(set);
        EXPECT_EQ(LocalSave::GetString("Diamond"), stored) << set;
    }
    // Only the saved text is rounded: memory keeps 12.6 while the save reads "13".
    Currency().SetGold(12.6);
    EXPECT_EQ(LocalSave::GetString("Gold"), "13");
    // An infinite amount is refused, leaving both the value in memory and the saved text as they
    // were.
    Currency().SetGold(std::numeric_limits<double>::infinity());
    EXPECT_EQ(Currency().Gold(), 12.6);
    EXPECT_EQ(LocalSave::GetString("Gold"), "13");
}

// One text is no number, the other a negative one. Both are written before Boot(), which loads
// them.
TEST_F(CurrencyTest, BadSavedAmountsReadAsZero) {
    LocalSave::SetString("Gold", "lots");
    LocalSave::SetString("Diamond", "-40");
    Boot();
    EXPECT_EQ(Currency().Gold(), 0.0);
    EXPECT_EQ(Currency().Diamond(), 0.0);
}

TEST_F(CurrencyTest, EarningAndSpendingReportToMissions) {
    Boot();
    struct Seen {
        std::vector<std::pair<game::MissionType, double>> reports;
        void On(game::MsgArgs args) {
            reports.emplace_back(game::MsgArg<game::MissionType>(args, 0),
                                 game::MsgArg<double>(args, 1));
        }
    } seen;
    game::Send::RegisterMsg(game::SendType::MissionValueAdd,
                            game::BroadcastCallBack::Bind<&Seen::On>(&seen));
    Currency().AddCoin(500.0);
    Currency().MinusCoin(120.0);
    Currency().MinusDiamond(3.0);
    EXPECT_EQ(Currency().Gold(), 380.0);
    // Three calls give two reports, because spending diamonds sends none. The count is asserted
    // since the next lines index the list.
    ASSERT_EQ(seen.reports.size(), 2u);
    EXPECT_EQ(seen.reports[0], std::make_pair(game::MissionType::Earn, 500.0));
    EXPECT_EQ(seen.reports[1], std::make_pair(game::MissionType::Spend, 120.0));
}

TEST_F(CurrencyTest, GoldTutorialStepsFollowTheNextUnlockPrice) {
    // Station 1 of world 1 built; station 2 (100 gold) is next.
    LocalSave::SetInt("1_1_SaveFloorLevel", 1);
    LocalSave::SetInt("TutorialProgressName",
                      static_cast<int>(game::TutorialType::IdleUnlcokGantrycrane));
    Boot();
    // 99 is one short of the price of 100, so the step waits for one more coin.
    Currency().AddCoin(99.0);
    EXPECT_TRUE(Tutorial().IsEqualsTutorial(game::TutorialType::IdleUnlcokGantrycrane));
    Currency().AddCoin(1.0);
    EXPECT_TRUE(Tutorial().IsEqualsTutorial(game::TutorialType::UnlcokGantrycrane));
    // Spending with gold already below the price steps back.
    Currency().MinusCoin(10.0);
    // The gold held before the payment decides: 100 still met the price, so the step stays
    // although 90 is left. The next payment starts from 90 and steps back.
    EXPECT_TRUE(Tutorial().IsEqualsTutorial(game::TutorialType::UnlcokGantrycrane));
    Currency().MinusCoin(10.0);
    EXPECT_TRUE(Tutorial().IsEqualsTutorial(game::TutorialType::IdleUnlcokGantrycrane));
}

using WorldTest = EconomyFixture;

TEST_F(WorldTest, VehiclesFirstFreeThenPricedAndCapped) {
    Boot();
    game::WorldInfo& world = *Worlds().GetCurrentInfo();
    EXPECT_FALSE(world.UpgradeWoodCarLoad(false)) << "no load step without a vehicle";
    EXPECT_TRUE(world.UpgradeWoodCarCount(false)) << "the first vehicle is free";
    EXPECT_EQ(world.WoodCarCount(), 1);
    EXPECT_EQ(world.GetUpgradeCarCountMoney(), game::prices::WoodCarCountPrice(1, 1));
    EXPECT_FALSE(world.UpgradeWoodCarCount(false));
    // Exactly the price is enough, and paying it leaves 0.
    Currency().SetGold(world.GetUpgradeCarCountMoney());
    EXPECT_TRUE(world.UpgradeWoodCarCount(false));
    EXPECT_EQ(Currency().Gold(), 0.0);
    // With two vehicles owned, three of these calls reach the cap of 5 and two change nothing.
    // Passing true skips the payment, as gold is 0 here.
    for (int i = 0; i < 5; ++i) {
        world.UpgradeWoodCarCount(true);
    }
    EXPECT_EQ(world.WoodCarCount(), 5);
    for (int i = 0; i < 20; ++i) {
        world.UpgradeWoodCarLoad(true);
    }
    EXPECT_EQ(world.WoodCarLoad(), 13);
    EXPECT_FALSE(world.UpgradeWoodCarLoad(true));
    EXPECT_EQ(LocalSave::GetInt("SaveWoodCarCount_1"), 5);
    EXPECT_EQ(LocalSave::GetInt("SaveWoodCarLoad_1"), 13);
}

TEST_F(WorldTest, BattleMoneyIsMultipliedWhenEarnedAndSavedOnlyAtTheSavePoint) {
    Boot();
    game::BoostMgr::Instance().AddTime(game::BoostType::Boost_x2, 600);
    game::BoostMgr::Instance().AddTime(game::BoostType::Boost_x4, 600);
    // Running boosts add up, 2 + 4 = 6, rather than multiply to 8.
    EXPECT_EQ(game::BoostMgr::Instance().GetTotalMul(), 6.0f);
    game::WorldInfo& world = *Worlds().GetCurrentInfo();
    world.AddBattleMoney(10.0);
    EXPECT_EQ(world.BattleMoney(), 60.0);
    EXPECT_FALSE(LocalSave::HasKey("SaveBattleMoney_1"));
    game::Send::SendMsg(game::SendType::SaveGame);
    EXPECT_EQ(LocalSave::GetString("SaveBattleMoney_1"), "60");
    world.CollectBattleMoney();
    EXPECT_EQ(Currency().Gold(), 60.0) << "collecting does not multiply again";
    EXPECT_EQ(world.BattleMoney(), 0.0);
}

TEST_F(WorldTest, SavedWorldIdsAreKeptInRange) {
    // Ids are clamped to 1 through 29, so 30 becomes 29 and 0 becomes 1.
    for (const auto& [stored, expected] :
         std::vector<std::pair<int, int>>{{3, 3}, {29, 29}, {30, 29}, {99, 29}, {0, 1}, {-4, 1}}) {
        LocalSave::SetInt("SaveCurrentScene", stored);
        Boot();
        EXPECT_EQ(Worlds().CurrentWorldID(), expected) << stored;
        // Without this reset the next Boot() would meet managers that already hold the previous
        // id.
        game::ResetAllSingletons();
    }
}

TEST_F(WorldTest, MovingBetweenWorlds) {
    Boot();
    Worlds().LastScene();
    EXPECT_EQ(Worlds().CurrentWorldID(), 1);
    Worlds().NextScene();
    Worlds().NextScene();
    EXPECT_EQ(Worlds().CurrentWorldID(), 3);
    // The loop id repeats every three worlds: world 3 gives 3 and world 4 gives 1 again.
    EXPECT_EQ(Worlds().GetLoopWorldId(), 3);
    Worlds().NextScene();
    EXPECT_EQ(Worlds().GetLoopWorldId(), 1);
    Worlds().SetCurrentWorldID(29);
    Worlds().NextScene();
    EXPECT_EQ(Worlds().CurrentWorldID(), 29) << "no world after the last";
}

TEST_F(WorldTest, AutoCollectAndSpeedBoostRunForTheirDurations) {
    Boot();
    game::WorldInfo& world = *Worlds().GetCurrentInfo();
    world.AddBattleMoney(5.0);
    game::Send::SendMsg(game::SendType::OpenAutoCollect);
    EXPECT_EQ(Currency().Gold(), 5.0) << "collects at once";
    game::Send::SendMsg(game::SendType::OpenBoost);
    EXPECT_EQ(Worlds().GetCurrentBoostSpeed(), 2.0f);
    world.AddBattleMoney(7.0);
    // Collecting goes by whole seconds: nothing moves at 0.5 s, and the second half-second brings
    // gold to 5 + 7 = 12.
    Worlds().Updata(0.5f);
    EXPECT_EQ(world.BattleMoney(), 7.0);
    Worlds().Updata(0.5f);
    EXPECT_EQ(world.BattleMoney(), 0.0);
    EXPECT_EQ(Currency().Gold(), 12.0);
    // With the second already run this makes 300 s, the end of the speed boost but only half of
    // auto collect's 600 s.
    for (int i = 0; i < 299; ++i) {
        Worlds().Updata(1.0f);
    }
    EXPECT_FALSE(Worlds().BoostOpen);
    EXPECT_EQ(Worlds().GetCurrentBoostSpeed(), 1.0f);
    EXPECT_TRUE(Worlds().AutoCollect);
    for (int i = 0; i < 300; ++i) {
        Worlds().Updata(1.0f);
    }
    EXPECT_FALSE(Worlds().AutoCollect);
}

// The research adds to base times of 600 s and 300 s: 600 + 180 = 780 and 300 + 240 = 540.
TEST_F(WorldTest, ResearchLengthensTheModes) {
    LocalSave::SetInt("5_1_UpgradeLv", 3);   // +3 min auto collect in world 1
    LocalSave::SetInt("15_0_UpgradeLv", 2);  // +4 min speed boost everywhere
    Boot();
    EXPECT_EQ(Worlds().curCollectTime, 780.0f);
    EXPECT_EQ(Worlds().curBoostTime, 540.0f);
}

using BoostTest = EconomyFixture;

TEST_F(BoostTest, TimersStackByAdditionAndExpireAcrossARestart) {
    Boot();
    auto& boosts = game::BoostMgr::Instance();
    boosts.AddBoost(4, true, true);  // x10 for 900 s
    boosts.AddBoost(4, true, true);
    // TotalTime() is the end as a clock time, so two runs of 900 s end at kStart + 1800.
    EXPECT_EQ(boosts.GetTimer(game::BoostType::Boost_x10)->TotalTime(), kStart + 1800);
    boosts.AddTime(game::BoostType::Boost_x2, 600);
    EXPECT_EQ(boosts.GetTotalMul(), 12.0f);
    AdvanceSeconds(400);
    Restart();
    EXPECT_EQ(game::BoostMgr::Instance().GetTotalMul(), 12.0f);
    EXPECT_EQ(game::BoostMgr::Instance().GetTimer(game::BoostType::Boost_x2)->OffestTime, 200);
    // 700 s have now passed: the x2 boost of 600 s is over and reads 0, not -100, while x10 has
    // 1100 s left.
    AdvanceSeconds(300);
    Restart();
    EXPECT_EQ(game::BoostMgr::Instance().GetTotalMul(), 10.0f);
    EXPECT_EQ(game::BoostMgr::Instance().GetTimer(game::BoostType::Boost_x2)->OffestTime, 0);
    AdvanceSeconds(5000);
    game::BoostMgr::Instance().Update(1.0f);
    EXPECT_EQ(game::BoostMgr::Instance().GetTotalMul(), 1.0f);
}

TEST_F(BoostTest, UsingMoreThanOwnedIsRefused) {
    Boot();
    game::BoostMgr::Instance().AddBoost(1, false, false);
    ASSERT_NE(game::BoostMgr::Instance().GetInfo(1), nullptr);
    // Asking for two with one owned uses neither: no boost starts and the saved count stays 1.
    game::BoostMgr::Instance().GetInfo(1)->Use(2);
    EXPECT_TRUE(log_.Contains("Not much boost_1"));
    EXPECT_EQ(game::BoostMgr::Instance().GetTotalMul(), 1.0f);
    EXPECT_EQ(LocalSave::GetInt("BoostBackpack_1"), 1);
}

TEST_F(BoostTest, FlyingRewardWaitsForTheTutorial) {
    Boot();
    auto& boosts = game::BoostMgr::Instance();
    boosts.UpdateFlyTime(61.0f);
    EXPECT_FALSE(boosts.IsShowFly);
    Tutorial().SetTutorialProgress(game::TutorialType::IdleUnlcokFabricationmachine);
    // The 61 s already waited are kept, so a tiny tick is enough once the tutorial step is
    // reached.
    boosts.UpdateFlyTime(0.01f);
    EXPECT_TRUE(boosts.IsShowFly);
    game::Send::SendMsg(game::SendType::HideFlyReward);
    EXPECT_FALSE(boosts.IsShowFly);
}

}  // namespace
