/*
 * Checks stations from saved state to cached prices: loading and repair, unlocking, building,
 * upgrading, staging, advertisements and the bonuses that feed their numbers. A test usually
 * writes stations with SaveStation, calls Boot() to load them, then acts on a FloorInfo and
 * compares its fields with the formulas in prices. Two kinds of time are involved: builds end by
 * the fake clock but are noticed in FloorBuildUpdate, while advertisements run down by the seconds
 * passed to that call. After Restart() stations and callbacks must be fetched or set again, since
 * the managers are reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include <vector>

#include "engine/core/Log.h"
#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/data/RefFloor.h"
#include "game/data/RefFloorLevelSpeed.h"
#include "game/economy/CEOMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/PriceFormulas.h"
#include "game/economy/WorldInfo.h"
#include "tests/unit/game/economy/EconomyFixture.h"

namespace {

using economy_test::EconomyFixture;
using game::FloorInfo;
using game::FloorState;
using game::LocalSave;
namespace prices = game::prices;

using FloorTest = EconomyFixture;

// Sets a station's saved level, stage and state before the game starts.
void SaveStation(int world, int floorId, int level, int stage = 0, const char* state = "Unlock") {
    // Keys begin with world and station id: SaveStation(2, 4, 25, 3) writes 25 under
    // "2_4_SaveFloorLevel" and 3 under "2_4_SaveFloorStage".
    LocalSave::SetInt(fmt::format("{}_{}_SaveFloorLevel", world, floorId), level);
    LocalSave::SetInt(fmt::format("{}_{}_SaveFloorStage", world, floorId), stage);
    LocalSave::SetString(fmt::format("{}_{}_SaveFloorState", world, floorId), state);
}

// The saved stations differ in world, level and stage, so a formula that mixes up its arguments
// shows. No manager or research is saved, so the price factor is 1 and the profit bonus 0.
TEST_F(FloorTest, CachedNumbersFollowThePriceRules) {
    SaveStation(1, 1, 7);
    SaveStation(2, 4, 25, 3);
    SaveStation(3, 9, 12, 1);
    Boot();
    EXPECT_EQ(Station(1, 1)->unlockMoney, 0.0);
    EXPECT_EQ(Station(1, 2)->unlockMoney, 100.0);
    for (const auto& [world, floorId] :
         std::vector<std::pair<int, int>>{{1, 1}, {2, 4}, {3, 9}, {1, 3}}) {
        const FloorInfo& f = *Station(world, floorId);
        const game::RefFloor& row = *f.refFloor;
        // Rows run on from world to world, ten to each, and this is the key just before the
        // station's own: world 2, station 4 gives 20 + 4 - 11 = 13. A station's unlock price
        // depends on the GrindRate of that earlier row.
        const auto* previous = game::RefFloor::cacheMap.Find(row.Factory * 10 + floorId - 11);
        // The first two stations of world 1 have fixed prices, 0 and 100, checked above; for
        // station 1 the key would be 0.
        if (!(world == 1 && floorId <= 2)) {
            ASSERT_NE(previous, nullptr);
            EXPECT_EQ(f.unlockMoney,
                      prices::FloorUnlockPrice(world, floorId, (*previous)->GrindRate));
        }
        const double prestige = prices::PrestigeProfit(f.FloorStage());
        EXPECT_EQ(f.upgradeMoney, prices::FloorUpgradePrice(prestige, world, floorId, row.GrindRate,
                                                            f.FloorLevel(), 1.0f));
        EXPECT_EQ(f.getMoney,
                  prices::FloorGetMoney(prestige, world, floorId, f.FloorLevel(), 0.0f));
        // Station 3 of world 1 was not saved and has level 0, so only built stations have their
        // speed compared.
        if (f.FloorLevel() > 0) {
            const float speed = game::RefFloorLevelSpeed::GetRef(f.FloorLevel())->Speed;
            EXPECT_EQ(f.actionSpeed,
                      prices::FloorActionPeriod(f.FloorLevel(), speed,
                                                f.floorType == game::FloorType::Gantrycrane));
        }
    }
    // The total takes in built stations of every world, not just the current one; the unbuilt
    // station 3 of world 1 adds nothing.
    EXPECT_EQ(Floors().allBattleProfit, Station(1, 1)->GetGetMoneySpeed() +
                                            Station(2, 4)->GetGetMoneySpeed() +
                                            Station(3, 9)->GetGetMoneySpeed());
}

// Each station carries one kind of bad value, and the repair depends on the kind: levels are
// clamped to 0 through 25, a stage is cut to the station's id (9 becomes 3 for station 3), and a
// state that is unknown or does not fit the level falls back to Lock.
TEST_F(FloorTest, BadSavedStationsAreRepairedWithALogLine) {
    SaveStation(1, 1, 40);                // above the top level
    SaveStation(1, 2, -3, 0, "Lock");     // negative level
    SaveStation(1, 3, 5, 9);              // stage beyond its FloorID
    SaveStation(1, 4, 0, 0, "Exploded");  // unknown state
    SaveStation(1, 5, 0, 0, "Unlock");    // unlocked without a level
    Boot();
    EXPECT_EQ(Station(1, 1)->FloorLevel(), 25);
    EXPECT_EQ(Station(1, 2)->FloorLevel(), 0);
    EXPECT_EQ(Station(1, 3)->FloorStage(), 3);
    EXPECT_EQ(Station(1, 4)->State(), FloorState::Lock);
    EXPECT_EQ(Station(1, 5)->State(), FloorState::Lock);
    EXPECT_TRUE(log_.Contains("unknown saved state \"Exploded\""));
    EXPECT_TRUE(log_.Contains("saved level 40 is out of range"));
}

TEST_F(FloorTest, UnlockBuildsOverTimeAndSurvivesARestart) {
    // World 1 builds at once; later worlds take time.
    LocalSave::SetInt("SaveCurrentScene", 2);
    SaveStation(2, 1, 3);
    Boot();
    FloorInfo& crane = *Station(2, 2);
    // With no build time the station would open at once and the Build checks below would mean
    // nothing.
    ASSERT_GT(crane.BuildTime(), 0.0f);
    // Gold is still 0, so the station must stay locked. The second try has 50 more than the price
    // and must leave exactly that.
    crane.UnlockFloor(false, false);
    EXPECT_EQ(crane.State(), FloorState::Lock) << "not enough gold";
    Currency().SetGold(crane.unlockMoney + 50.0);
    crane.UnlockFloor(false, false);
    EXPECT_EQ(Currency().Gold(), 50.0);
    EXPECT_EQ(crane.State(), FloorState::Build);
    // The level stays 0 during construction; it becomes 1 only when the build ends.
    EXPECT_EQ(crane.FloorLevel(), 0);
    const auto buildSeconds = static_cast<double>(crane.BuildTime());
    AdvanceSeconds(buildSeconds - 1.0);
    Restart();
    // The restart replaced the managers, so the station is fetched again instead of using the old
    // crane reference.
    FloorInfo& again = *Station(2, 2);
    EXPECT_EQ(again.State(), FloorState::Build);
    // One second is still missing by the clock, so this tick must not open the station. The frame
    // time of 0.016 s plays no part; the same call succeeds once the clock has moved on.
    Floors().FloorBuildUpdate(0.016f);
    EXPECT_EQ(again.State(), FloorState::Build);
    AdvanceSeconds(1.0);
    Floors().FloorBuildUpdate(0.016f);
    EXPECT_EQ(again.State(), FloorState::Unlock);
    EXPECT_EQ(again.FloorLevel(), 1);
    // Finishing the build must also refresh the cached total, which now exceeds the profit of
    // station 1 alone.
    EXPECT_GT(Floors().allBattleProfit, Station(2, 1)->GetGetMoneySpeed());
}

TEST_F(FloorTest, DiamondsFinishABuildAtOnceOnlyWhenThereAreEnough) {
    LocalSave::SetInt("SaveCurrentScene", 2);
    SaveStation(2, 1, 3);
    Boot();
    FloorInfo& crane = *Station(2, 2);
    EXPECT_FALSE(crane.FinishBuildWithDiamonds()) << "not being built";
    Currency().SetGold(crane.unlockMoney);
    crane.UnlockFloor(false, false);
    ASSERT_EQ(crane.State(), FloorState::Build);
    // The price is read once and used for both tries, which works because the clock stands still
    // in between.
    const double price = crane.GetCost();
    ASSERT_GT(price, 0.0);
    // One diamond short: the call must fail, log the reason and take nothing, leaving the build
    // running. With four more than the price it succeeds and four remain.
    Currency().SetDiamond(price - 1.0);
    tf::LogCapture log;
    EXPECT_FALSE(crane.FinishBuildWithDiamonds());
    EXPECT_TRUE(log.Contains("Not much diamonds"));
    EXPECT_EQ(crane.State(), FloorState::Build);
    EXPECT_EQ(Currency().Diamond(), price - 1.0);
    Currency().SetDiamond(price + 4.0);
    EXPECT_TRUE(crane.FinishBuildWithDiamonds());
    EXPECT_EQ(crane.State(), FloorState::Unlock);
    EXPECT_EQ(crane.FloorLevel(), 1);
    EXPECT_EQ(Currency().Diamond(), 4.0);
}

// Station 1 costs nothing, so it opens with no gold, and neither a clock step nor a tick is
// needed. Opening it also moves the tutorial on and marks the world as unlocked.
TEST_F(FloorTest, WorldOneStationsUnlockAtOnce) {
    Boot();
    FloorInfo& yard = *Station(1, 1);
    yard.UnlockFloor(false, false);
    EXPECT_EQ(yard.State(), FloorState::Unlock);
    EXPECT_EQ(yard.FloorLevel(), 1);
    EXPECT_TRUE(Tutorial().IsEqualsTutorial(game::TutorialType::LookAtLumber));
    EXPECT_TRUE(Worlds().GetCurrentInfo()->IsWorldUnlocked());
}

TEST_F(FloorTest, UpgradeToTheTopThenStage) {
    SaveStation(1, 1, 1);
    SaveStation(1, 2, 1);
    Boot();
    FloorInfo& crane = *Station(1, 2);
    int ratingOffers = 0;
    Floors().openRateWindow = [&] { ++ratingOffers; };
    // From level 1 to the top level 25 takes 24 upgrades. The price changes with the level, so
    // gold is set to the current upgradeMoney each time, and each upgrade must spend exactly that.
    for (int level = 1; level < 25; ++level) {
        Currency().SetGold(crane.upgradeMoney);
        ASSERT_TRUE(crane.UpgradeFloor(false)) << level;
        EXPECT_EQ(Currency().Gold(), 0.0);
    }
    EXPECT_EQ(crane.FloorLevel(), 25);
    // The climb passes many levels but offers the rating window just once.
    EXPECT_EQ(ratingOffers, 1);
    // At level 25 an upgrade is refused even when no payment is asked for.
    EXPECT_FALSE(crane.UpgradeFloor(true));
    EXPECT_FALSE(crane.IsUpgradeLevel());
    const double topMoney = crane.getMoney;
    // Staging trades the level for a multiplier: level 25 at stage 0 becomes level 1 at stage 1,
    // where the profit factor is 4. The income still drops at first, as the last comparison shows.
    crane.UpgradeStage();
    EXPECT_EQ(crane.FloorLevel(), 1);
    EXPECT_EQ(crane.FloorStage(), 1);
    EXPECT_EQ(crane.getMoney, prices::FloorGetMoney(4.0, 1, 2, 1, 0.0f));
    EXPECT_LT(crane.getMoney, topMoney);
    for (int level = 1; level < 25; ++level) {
        crane.UpgradeFloor(true);
    }
    crane.UpgradeStage();
    EXPECT_EQ(crane.FloorStage(), 2);
    for (int level = 1; level < 25; ++level) {
        crane.UpgradeFloor(true);
    }
    // The number of stages is limited by the station's id, so a third try on station 2 leaves both
    // the stage and its saved value at 2.
    crane.UpgradeStage();
    EXPECT_EQ(crane.FloorStage(), 2) << "station 2 stages twice";
    EXPECT_EQ(LocalSave::GetInt("1_2_SaveFloorStage"), 2);
}

// Tapping unlock again while the station is being built neither charges again nor restarts it.
TEST_F(FloorTest, UnlockingAStationUnderConstructionDoesNotChargeAgain) {
    LocalSave::SetInt("SaveCurrentScene", 2);
    SaveStation(2, 1, 3);
    Boot();
    FloorInfo& crane = *Station(2, 2);
    // Gold for three unlocks means that a second charge would go through and show, rather than
    // fail for lack of money.
    Currency().SetGold(crane.unlockMoney * 3.0);
    crane.UnlockFloor(false, false);
    ASSERT_EQ(crane.State(), FloorState::Build);
    const double afterFirst = Currency().Gold();
    AdvanceSeconds(1.0);
    // Read after a second has passed: a restarted countdown would show the full time again and
    // differ from this.
    const float remaining = crane.RemainTime();
    crane.UnlockFloor(false, false);
    crane.UnlockFloor(true, false);
    EXPECT_EQ(Currency().Gold(), afterFirst);
    EXPECT_EQ(crane.State(), FloorState::Build);
    EXPECT_EQ(crane.RemainTime(), remaining);
}

// A new stage starts the station's looks over: skin 1, saved.
TEST_F(FloorTest, StagingResetsTheSkin) {
    SaveStation(1, 1, 25);
    LocalSave::SetInt("1_1_SaveFloorSaveSkin", 3);
    Boot();
    FloorInfo& yard = *Station(1, 1);
    // Makes sure the saved skin 3 was loaded; otherwise a 1 after staging could just be the
    // default.
    ASSERT_EQ(yard.FloorSkin(), 3);
    yard.UpgradeStage();
    EXPECT_EQ(yard.FloorStage(), 1);
    EXPECT_EQ(yard.FloorSkin(), 1);
    EXPECT_EQ(LocalSave::GetInt("1_1_SaveFloorSaveSkin"), 1);
}

// The upgrade discount of a manager's skill covers stations 1 to 5 or 6 to 10, never both.
TEST_F(FloorTest, TheManagerPriceSkillAppliesExactlyToItsStations) {
    // All ten stations get the same level, so that the discount is the only thing that separates
    // the two groups.
    for (int id = 1; id <= 10; ++id) {
        SaveStation(1, id, 10);
    }
    LocalSave::SetInt("CEOLv_2", 3);  // Oscar Birch: UpgradePrice1, stations 1 to 5
    Boot();
    const float cut = game::CEOMgr::Instance().GetTypeAddition(game::CEOSkillType::UpgradePrice1);
    ASSERT_LT(cut, 0.0f);
    // The second skill must be absent, so stations 6 to 10 are expected at the full price.
    ASSERT_EQ(game::CEOMgr::Instance().GetTypeAddition(game::CEOSkillType::UpgradePrice2), 0.0f);
    for (int id = 1; id <= 10; ++id) {
        const FloorInfo& station = *Station(1, id);
        // Stations 1 to 5 use the negative cut and the others 0, which catches a boundary that is
        // off by one at station 5 or 6.
        const float factor = prices::FloorPriceFactor(id <= 5 ? cut : 0.0f, 0.0f);
        EXPECT_EQ(station.upgradeMoney,
                  prices::FloorUpgradePrice(1.0, 1, id, station.refFloor->GrindRate, 10, factor))
            << "station " << id;
    }
}

// The rating prompt comes once, when the first station reaches level 5, and never after a
// restart.
TEST_F(FloorTest, TheRatePromptComesOnceAtLevelFive) {
    SaveStation(1, 1, 1);
    SaveStation(1, 2, 1);
    Boot();
    int offers = 0;
    Floors().openRateWindow = [&] { ++offers; };
    FloorInfo& yard = *Station(1, 1);
    // Three upgrades lead from level 1 to 4, one short of the prompt; the next one triggers it.
    for (int level = 2; level <= 4; ++level) {
        ASSERT_TRUE(yard.UpgradeFloor(true));
    }
    EXPECT_EQ(yard.FloorLevel(), 4);
    EXPECT_EQ(offers, 0);
    ASSERT_TRUE(yard.UpgradeFloor(true));
    EXPECT_EQ(offers, 1);
    // The saved flag is what keeps the prompt from coming back after the restart below.
    EXPECT_EQ(LocalSave::GetInt("ShowRate"), 1);
    Restart();
    // The restart reset the floor manager and with it the callback. Unless it is set again, the
    // final count would stay at 1 whatever the game did.
    Floors().openRateWindow = [&] { ++offers; };
    // Five upgrades take station 2 from level 1 to 6, past the level that prompted before.
    for (int level = 2; level <= 6; ++level) {
        Station(1, 2)->UpgradeFloor(true);
    }
    EXPECT_EQ(offers, 1);
}

TEST_F(FloorTest, AdvertisementDoublesEachActionForSevenMinutes) {
    SaveStation(1, 1, 5);
    SaveStation(1, 2, 5);
    Boot();
    FloorInfo& crane = *Station(1, 2);
    game::WorldInfo& world = *Worlds().GetCurrentInfo();
    crane.AddAdTime();
    // One action under the advertisement pays twice getMoney into the world's battle money.
    crane.AddSceneMoney();
    EXPECT_EQ(world.BattleMoney(), 2.0 * crane.getMoney);
    // 420 ticks of one second make the seven minutes. The clock does not move here, so the
    // advertisement runs on the tick's time alone.
    for (int i = 0; i < 420; ++i) {
        Floors().FloorBuildUpdate(1.0f);
    }
    EXPECT_FALSE(crane.IsAdBoost());
    EXPECT_EQ(crane.AdTime(), 0.0f);
    crane.AddSceneMoney();
    // The earlier 2 shares plus 1 undoubled share make 3.
    EXPECT_EQ(world.BattleMoney(), 3.0 * crane.getMoney);
}

// The per-frame tick visits only stations with a running timer, not all of them; builds that
// end in the same frame still finish in the order of a walk over every station.
TEST_F(FloorTest, TheFrameTickVisitsOnlyRunningTimersInWalkOrder) {
    LocalSave::SetInt("SaveCurrentScene", 2);
    SaveStation(1, 1, 5);
    SaveStation(1, 2, 5);
    SaveStation(2, 1, 3);
    SaveStation(3, 1, 0, 0, "Build");  // loaded mid-construction (its countdown is gone)
    Boot();
    // Of the saved stations only the one in construction in world 3 has something to wait for;
    // built ones are not visited.
    EXPECT_EQ(Floors().TickingCount(), 1u);
    std::vector<int> opened;
    Floors().openNewFloorWindow = [&](FloorInfo* f) { opened.push_back(f->Index()); };

    Station(1, 2)->AddAdTime();  // a crane's advertisement
    Station(1, 1)->AddAdTime();  // a yard's: only cranes count theirs down
    EXPECT_EQ(Floors().TickingCount(), 2u);
    FloorInfo& crane = *Station(2, 2);
    FloorInfo& yard = *Station(2, 3);
    Currency().SetGold(crane.unlockMoney + yard.unlockMoney);
    // The yard is started before the crane, so an order by starting time would differ from the
    // expected one if the sort puts the crane first.
    yard.UnlockFloor(true, false);
    crane.UnlockFloor(true, false);
    ASSERT_EQ(crane.State(), FloorState::Build);
    EXPECT_EQ(Floors().TickingCount(), 4u);

    // Going past the longer of the two build times lets a single tick finish every pending build.
    AdvanceSeconds(std::max(crane.BuildTime(), yard.BuildTime()) + 1.0);
    Floors().FloorBuildUpdate(0.016f);
    // World 3's build and both of world 2's ended together: world by world, then by kind.
    std::vector<FloorInfo*> walk{&crane, &yard, Station(3, 1)};
    std::sort(walk.begin(), walk.end(), [](const FloorInfo* a, const FloorInfo* b) {
        return std::tuple(a->Factory(), a->floorType, a->Index()) <
               std::tuple(b->Factory(), b->floorType, b->Index());
    });
    std::vector<int> expected;
    for (const FloorInfo* f : walk) {
        expected.push_back(f->Index());
    }
    EXPECT_EQ(opened, expected);
    EXPECT_EQ(Floors().TickingCount(), 1u);  // the crane's advertisement
    // The advertisement has already used 0.016 s, so 420 more seconds are sure to end it and empty
    // the list.
    for (int i = 0; i < 420; ++i) {
        Floors().FloorBuildUpdate(1.0f);
    }
    EXPECT_EQ(Floors().TickingCount(), 0u);
    EXPECT_FALSE(Station(1, 2)->IsAdBoost());
}

// Station 6 is open beyond a gap at 4 and 5. The current station is the last of the unbroken run,
// 3, and the next one to unlock is 4, so the open station 6 does not count.
TEST_F(FloorTest, NextStationAndProductLines) {
    SaveStation(1, 1, 1);
    SaveStation(1, 2, 1);
    SaveStation(1, 3, 1);
    SaveStation(1, 6, 1);
    Boot();
    EXPECT_EQ(Floors().GetCurrentUnlockFloor(), 3);
    EXPECT_EQ(Floors().GetCurrentUnlockFloorInfo(), Station(1, 4));
    std::vector<int> lines;
    for (int i = 0; i < 4; ++i) {
        // Each call moves the turn on to the other line, so repeated calls give different results.
        lines.push_back(Floors().GetOkMoveLineIndex());
    }
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 1, 2})) << "two product lines take turns";
}

// Managers, research and an achievement are all saved before Boot(), so the cached money must
// already include them without any later change to trigger a new calculation.
TEST_F(FloorTest, ManagersResearchAndAchievementsRaiseTheCachedNumbers) {
    SaveStation(1, 1, 10);
    LocalSave::SetInt("CEOLv_1", 2);  // Profits 0.05 and AwayTime 12 per level
    LocalSave::SetInt("CEOLv_3", 1);
    LocalSave::SetInt("1_1_UpgradeLv", 3);  // PremiumWood 0.1 per level, world 1
    LocalSave::SetInt("4_1_UpgradeLv", 5);  // QualityBuildingMaterials -0.01 per level
    LocalSave::SetInt("AchievementState_1_1", 3);
    Boot();
    const FloorInfo& yard = *Station(1, 1);
    const float managers = game::CEOMgr::Instance().GetTypeAddition(game::CEOSkillType::Profits);
    const float priceCut =
        game::CEOMgr::Instance().GetTypeAddition(game::CEOSkillType::UpgradePrice1);
    const float research = game::UpgradeMgr::Instance().GetProfit(game::ProfitType::PremiumWood);
    const float materials =
        game::UpgradeMgr::Instance().GetProfit(game::ProfitType::QualityBuildingMaterials);
    // Research grows by level: 3 x 0.1 = 0.3 and 5 x -0.01 = -0.05. Such products are rarely exact
    // in float, hence the tolerant comparison.
    EXPECT_FLOAT_EQ(research, 0.3f);
    EXPECT_FLOAT_EQ(materials, -0.05f);
    const float achievement =
        game::AchievementMgr::Instance().GetProfit(1, game::FloorType::Lumberyards);
    EXPECT_FLOAT_EQ(achievement, 0.5f);
    // Income takes managers, research and achievement together in one bonus, while the upgrade
    // price takes the manager's cut and the materials research. Exact equality holds because the
    // test uses the same price functions and inputs.
    EXPECT_EQ(yard.getMoney,
              prices::FloorGetMoney(1.0, 1, 1, 10,
                                    prices::FloorProfitBonus(managers, research, achievement)));
    EXPECT_EQ(yard.upgradeMoney,
              prices::FloorUpgradePrice(1.0, 1, 1, yard.refFloor->GrindRate, 10,
                                        prices::FloorPriceFactor(priceCut, materials)));
    // Research of world 1 does nothing in world 2.
    Worlds().NextScene();
    EXPECT_FLOAT_EQ(game::UpgradeMgr::Instance().GetProfit(game::ProfitType::PremiumWood), 0.0f);
}

}  // namespace
