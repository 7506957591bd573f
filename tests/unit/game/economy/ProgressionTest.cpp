/*
 * Plays through the economy's progress rules on the real singletons: research, managers, offline
 * income, the world reset, missions and the tutorial. Tests usually write save keys first and call
 * Boot afterwards, so that the managers start from that state; a key written later would not be
 * part of it. They then act through the managers and compare balances, levels and saved values,
 * often with exact equality. The fixture supplies the currency, world, station and tutorial
 * accessors, a clock that can be moved and a captured log.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/data/RefUpgrade.h"
#include "game/economy/CEOInfo.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/MissionInfo.h"
#include "game/economy/PriceFormulas.h"
#include "game/economy/UpgradeInfo.h"
#include "game/economy/WorldInfo.h"
#include "tests/unit/game/economy/EconomyFixture.h"

namespace {

using economy_test::EconomyFixture;
using game::LocalSave;
namespace prices = game::prices;

// Finds a research item by its table index and the world it belongs to; epic research, shared by
// the worlds, is looked up with world 0. The result is nullptr when nothing matches, and the
// callers dereference it unchecked, so they must ask for a pair that exists.
game::UpgradeInfo* Research(int index, int world) {
    for (game::UpgradeInfo* item : game::UpgradeMgr::Instance().AllItems()) {
        if (item->refUpgrade->Index == index && item->FactoryID() == world) {
            return item;
        }
    }
    return nullptr;
}

using ResearchTest = EconomyFixture;

TEST_F(ResearchTest, CommonPricesPerWorldEpicSharedAndDiscounted) {
    // Set before Boot so that the game starts in world 3, whose own copy of research 1 is bought
    // below.
    LocalSave::SetInt("SaveCurrentScene", 3);
    Boot();
    game::UpgradeInfo& wood = *Research(1, 3);
    EXPECT_EQ(wood.GetCost(), prices::CommonResearchPrice(3, 500, 0.5f, 0, 0.0f));
    // Exactly the price, so the balance of 0 afterwards proves that the full cost was taken and
    // nothing more.
    Currency().SetGold(wood.GetCost());
    ASSERT_TRUE(wood.CanUpgrade());
    wood.Upgrade(false);
    EXPECT_EQ(Currency().Gold(), 0.0);
    // The save key is built from the research index and the world, here 1 and 3, so each world
    // keeps its own level.
    EXPECT_EQ(LocalSave::GetInt("1_3_UpgradeLv"), 1);
    EXPECT_FLOAT_EQ(game::UpgradeMgr::Instance().GetProfit(game::ProfitType::PremiumWood), 0.1f);
    // World 4 has its own copy of research 1, still at level 0, so the bonus bought in world 3 no
    // longer counts.
    Worlds().NextScene();
    EXPECT_FLOAT_EQ(game::UpgradeMgr::Instance().GetProfit(game::ProfitType::PremiumWood), 0.0f);

    game::UpgradeInfo& grant = *Research(16, 0);  // ResearchCost 0.05 per level, epic
    Currency().SetDiamond(1000.0);
    for (int i = 0; i < 5; ++i) {
        // The price must be read before Upgrade, which raises the level it depends on. In round i
        // the item stands at level i.
        const double price = grant.GetCost();
        EXPECT_EQ(price, prices::EpicResearchPrice(25, 15.0f, i));
        grant.Upgrade(false);
    }
    EXPECT_FALSE(grant.CanUpgrade()) << "at its maximum";
    EXPECT_EQ(grant.GetLvProgress(), 1.0f);
    // Five levels of 0.05 give 0.25, though possibly not as the exact float. The value read back
    // is therefore passed on, so that the exact price comparison below does not hinge on that
    // rounding.
    const float cut = game::UpgradeMgr::Instance().GetProfit(game::ProfitType::ResearchCost);
    EXPECT_FLOAT_EQ(cut, 0.25f);
    EXPECT_EQ(Research(1, 4)->GetCost(), prices::CommonResearchPrice(4, 500, 0.5f, 0, cut));
    EXPECT_EQ(Research(10, 0)->GetCost(), prices::EpicResearchPrice(20, 10.0f, 0))
        << "epic prices are not discounted";
}

TEST_F(ResearchTest, EffectTexts) {
    Boot();
    struct Case {
        int index;
        int lv;
        const char* text;
    };
    // Each row sets a level directly, without paying, and checks sign and unit. The last row takes
    // item 1 from level 3 back to 0, where the text keeps its plus sign.
    for (const Case& c : std::vector<Case>{{1, 3, "+30%"},
                                           {4, 5, "-5%"},
                                           {5, 2, "+2 min"},
                                           {7, 1, "-2%"},
                                           {9, 3, "+30%"},
                                           {1, 0, "+0%"}}) {
        game::UpgradeInfo& item = *Research(c.index, 1);
        item.SetLv(c.lv);
        EXPECT_EQ(item.GetProfitStr(0), c.text) << c.index;
    }
}

using ManagerTest = EconomyFixture;

TEST_F(ManagerTest, FirstHireIsFreeAndAlwaysTheFirstManager) {
    Boot();
    auto& managers = game::CEOMgr::Instance();
    EXPECT_EQ(managers.GetHireCost(0), 0.0);
    managers.RandomHire(false);
    EXPECT_EQ(managers.HireCount(), 1);
    EXPECT_EQ(managers.Infos().front()->Lv(), 1);
    EXPECT_EQ(managers.GetHireCost(0), 20.0);
    // With no diamonds the hire is refused without an error: the count stays at 1 and the price
    // stays at 20.
    managers.RandomHire(false);
    EXPECT_EQ(managers.HireCount(), 1) << "no diamonds for the second hire";
    Currency().SetDiamond(20.0);
    managers.RandomHire(false);
    EXPECT_EQ(managers.HireCount(), 2);
    EXPECT_EQ(Currency().Diamond(), 0.0);
    // Counting the managers above level 0 shows that the second hire picked someone new. Had it
    // raised the first manager again, HireCount would be 2 but this sum only 1.
    int hired = 0;
    for (const auto& info : managers.Infos()) {
        hired += info->Lv() > 0 ? 1 : 0;
    }
    EXPECT_EQ(hired, 2);
}

TEST_F(ManagerTest, LevelsCostStepByTwoAndSkillsSum) {
    Boot();
    auto& managers = game::CEOMgr::Instance();
    game::CEOInfo& martha = *managers.GetInfo(1);
    // Passing true takes her from level 0 to 1 before any diamonds have been given, so the paid
    // steps start at level 1.
    martha.Upgrade(true);
    // The sum of the four paid steps, 52, so the balance must end at exactly 0.
    Currency().SetDiamond(10.0 + 12.0 + 14.0 + 16.0);
    for (int lv = 1; lv < 5; ++lv) {
        // Levels 1 to 4 ask for 10, 12, 14 and 16.
        EXPECT_EQ(martha.GetCost(), 10.0 + 2.0 * (lv - 1));
        martha.Upgrade(false);
    }
    EXPECT_EQ(martha.Lv(), 5);
    EXPECT_TRUE(martha.IsMax());
    EXPECT_EQ(Currency().Diamond(), 0.0);
    EXPECT_FLOAT_EQ(managers.GetTypeAddition(game::CEOSkillType::Profits), 0.25f);
    // Away time is in minutes: five levels of 12 make 60.
    EXPECT_FLOAT_EQ(managers.GetTypeAddition(game::CEOSkillType::AwayTime), 60.0f);
}

using OfflineTest = EconomyFixture;

TEST_F(OfflineTest, AbsenceIsCountedCappedAndPaidOnce) {
    // A levelled station gives the world an income; with none, the rewards below would be 0 and
    // prove nothing.
    LocalSave::SetInt("1_1_SaveFloorLevel", 10);
    Boot();
    auto& offline = game::OfflineMgr::Instance();
    offline.OnPause(false);
    EXPECT_FALSE(offline.IsWindowOpen()) << "first start: no absence";
    const double p = Floors().allBattleProfit;
    ASSERT_GT(p, 0.0);
    struct Case {
        double away;
        std::int64_t counted;
        bool window;
    };
    // The window needs at least 60 s: 59 is counted but opens nothing, 60 is enough. An hour is
    // cut to the base cap of 300 s.
    for (const Case& c : std::vector<Case>{{59, 59, false}, {60, 60, true}, {3600, 300, true}}) {
        offline.OnPause(true);
        AdvanceSeconds(c.away);
        // Cleared for each case so that the log line found below cannot stem from an earlier one.
        log_.Clear();
        offline.OnPause(false);
        EXPECT_TRUE(log_.Contains(fmt::format("OffTime :{}", c.counted))) << c.away;
        EXPECT_EQ(offline.IsWindowOpen(), c.window) << c.away;
        if (c.window) {
            EXPECT_EQ(offline.Reward, p * static_cast<double>(c.counted));
            const double before = Currency().Gold();
            // Collecting also closes the window. The 3600 s case depends on that, since an absence
            // is not recounted while a window is open.
            offline.Collect(2);
            EXPECT_EQ(Currency().Gold(), before + 2.0 * p * static_cast<double>(c.counted));
            // The second call finds nothing left to collect, so the balance must not move.
            offline.Collect(2);
            EXPECT_EQ(Currency().Gold(), before + 2.0 * p * static_cast<double>(c.counted))
                << "paid once";
        }
    }
}

TEST_F(OfflineTest, ManagersLengthenTheCapAndTheClockSetBackGivesNothing) {
    LocalSave::SetInt("1_1_SaveFloorLevel", 10);
    LocalSave::SetInt("CEOLv_1", 5);  // 5 × 12 away minutes
    Boot();
    auto& offline = game::OfflineMgr::Instance();
    offline.OnPause(true);
    AdvanceSeconds(36000);
    // The cap is 300 s plus 60 minutes of 60 s, 3900 in all, well below the 36000 s away.
    EXPECT_EQ(offline.CountOffTime(), 300 + 3600);
    // Pausing again stamps the current time, so the next count starts here and not at the first
    // pause.
    offline.OnPause(true);
    AdvanceSeconds(-7200);
    // A clock two hours behind the stamp counts as 0 and not as -7200, which would turn the reward
    // negative.
    EXPECT_EQ(offline.CountOffTime(), 0);
    offline.OnPause(false);
    EXPECT_FALSE(offline.IsWindowOpen());
}

TEST_F(OfflineTest, DiamondTripleNeedsFiftyDiamondsAndAnOpenWindowIsNotRecounted) {
    LocalSave::SetInt("1_1_SaveFloorLevel", 10);
    Boot();
    auto& offline = game::OfflineMgr::Instance();
    offline.OnPause(true);
    AdvanceSeconds(200);
    offline.OnPause(false);
    ASSERT_TRUE(offline.IsWindowOpen());
    const double reward = offline.Reward;
    // Kept to show that a later pause still moves the stamp, although the open window keeps its
    // reward.
    const std::int64_t stamp = offline.OfflineDate();
    AdvanceSeconds(100);
    offline.OnPause(true);
    AdvanceSeconds(100);
    offline.OnPause(false);
    EXPECT_EQ(offline.Reward, reward) << "window open: not recounted";
    EXPECT_NE(offline.OfflineDate(), stamp);
    Currency().SetDiamond(49.0);
    // One diamond short: the call fails and the window stays open, so the reward is not lost and
    // can be collected below.
    EXPECT_FALSE(offline.CollectForDiamonds());
    EXPECT_TRUE(offline.IsWindowOpen());
    Currency().SetDiamond(50.0);
    EXPECT_TRUE(offline.CollectForDiamonds());
    // Gold began at 0 and nothing was collected before, so three times the reward is the whole
    // balance.
    EXPECT_EQ(Currency().Gold(), 3.0 * reward);
    EXPECT_EQ(Currency().Diamond(), 0.0);
}

using ResetTest = EconomyFixture;

TEST_F(ResetTest, CompletingTheLastWorldStartsOverAndKeepsDiamondsAndBoosts) {
    LocalSave::SetInt("SaveCurrentScene", 29);
    // Nine of the ten stations stand at the top level 25 and the last one at 24, one upgrade short
    // of completing the world.
    for (int f = 1; f <= 10; ++f) {
        LocalSave::SetInt(fmt::format("29_{}_SaveFloorLevel", f), f == 10 ? 24 : 25);
    }
    // Progress in another world, a manager and an epic research, seeded so that the checks below
    // can show the reset wipes them too.
    LocalSave::SetInt("3_1_SaveFloorLevel", 7);
    LocalSave::SetInt("CEOLv_2", 3);
    LocalSave::SetInt("10_0_UpgradeLv", 4);
    Boot();
    Currency().SetGold(1e300);
    Currency().SetDiamond(77.0);
    game::BoostMgr::Instance().AddTime(game::BoostType::Boost_x5, 900);
    Worlds().StartBattle();
    EXPECT_EQ(Worlds().CurrentWorldID(), 29) << "one station is still below the top";
    // The result is false although the upgrade goes through: it sets off the reset at once, and by
    // the next line the game is back in world 1.
    EXPECT_FALSE(Station(29, 10)->UpgradeFloor(true)) << "the upgrade that completes resets";
    EXPECT_EQ(game::ResetWorldMgr::Instance().ResetWorldLevel(), 1);
    EXPECT_EQ(Worlds().CurrentWorldID(), 1);
    EXPECT_EQ(Currency().Gold(), 0.0);
    EXPECT_EQ(Currency().Diamond(), 77.0);
    EXPECT_EQ(game::BoostMgr::Instance().GetTotalMul(), 5.0f);
    // The first station starts open at level 1, while the others go back to level 0. Without it
    // the new run would have no income.
    EXPECT_EQ(Station(1, 1)->FloorLevel(), 1);
    EXPECT_EQ(Station(1, 1)->State(), game::FloorState::Unlock);
    EXPECT_EQ(Station(3, 1)->FloorLevel(), 0);
    EXPECT_EQ(Station(29, 10)->FloorLevel(), 0);
    EXPECT_EQ(game::CEOMgr::Instance().GetInfo(2)->Lv(), 0);
    EXPECT_EQ(Research(10, 0)->Lv(), 0);
    EXPECT_EQ(LocalSave::GetInt("RESET_WORLD_LEVEL"), 1);
    // The total must be rebuilt from the one open station; a stale sum would still hold the income
    // of world 29.
    EXPECT_EQ(Floors().allBattleProfit, Station(1, 1)->GetGetMoneySpeed());
}

TEST_F(ResetTest, AnOldSaveThatClearedEveryWorldResetsOnce) {
    // One past the last world, 29, which marks a save with every world cleared.
    LocalSave::SetInt("CUR_WORLD_ID_KEY", 30);
    LocalSave::SetString("Gold", "5000");
    LocalSave::SetInt("SaveCurrentScene", 12);
    Boot();
    // The old gold is gone as soon as Boot returns. IsReset stays set for StartBattle, after which
    // the world and the reset count are checked.
    EXPECT_EQ(Currency().Gold(), 0.0);
    ASSERT_TRUE(game::ResetWorldMgr::Instance().IsReset);
    game::ResetWorldMgr::Instance().StartBattle();
    EXPECT_EQ(Worlds().CurrentWorldID(), 1);
    EXPECT_EQ(game::ResetWorldMgr::Instance().ResetWorldLevel(), 1);
    Currency().SetGold(250.0);
    // The restart must not find the old save condition again, or the 250 gold would be wiped by a
    // second reset.
    Restart();
    EXPECT_EQ(Currency().Gold(), 250.0) << "gold earned after the reset is kept";
    EXPECT_FALSE(game::ResetWorldMgr::Instance().IsReset);
}

using MissionTest = EconomyFixture;

TEST_F(MissionTest, SlotsNeverShareAKindAndRefillWhenCompleted) {
    Boot();
    // A set drops duplicates, so a size of 3 means that three different kinds are on offer. The
    // lambda reads the slots afresh on each call, which lets the same check run again after a
    // refill.
    auto kinds = [] {
        std::set<game::MissionType> set;
        for (const auto& slot : game::MissionMgr::Instance().Missions()) {
            set.insert(slot->MissionType());
        }
        return set;
    };
    EXPECT_EQ(kinds().size(), 3u);
    game::MissionInfo* earn = nullptr;
    for (const auto& slot : game::MissionMgr::Instance().Missions()) {
        if (slot->MissionType() == game::MissionType::Earn) {
            earn = slot.get();
        }
    }
    ASSERT_NE(earn, nullptr);
    EXPECT_FALSE(earn->CompleteMission());
    // Read before completing, because the slot object stays and is filled with a new mission,
    // whose reward may differ.
    const int reward = earn->Reward();
    // Earning exactly the target is enough to complete the mission.
    Currency().AddCoin(earn->TargetValue());
    ASSERT_TRUE(earn->CanComplete());
    EXPECT_TRUE(earn->CompleteMission());
    EXPECT_EQ(Currency().Diamond(), static_cast<double>(reward));
    EXPECT_GT(earn->TargetValue(), 0.0);
    EXPECT_EQ(kinds().size(), 3u);
    // A fixed mission (reach station 4) follows the station reports.
    for (const auto& slot : game::MissionMgr::Instance().Missions()) {
        // Runs only when a slot happens to hold this kind; otherwise the loop checks nothing.
        if (slot->MissionType() == game::MissionType::ReachFloor) {
            game::Send::SendMsg(game::SendType::MissionValueAdd,
                                {game::MissionType::ReachFloor, slot->TargetValue(), 1});
            EXPECT_TRUE(slot->CanComplete());
            EXPECT_TRUE(slot->CompleteMission());
            EXPECT_EQ(slot->MissionType() == game::MissionType::Null, false);
        }
    }
}

using TutorialTest = EconomyFixture;

TEST_F(TutorialTest, QuittingMidSequenceResumesAtTheNextWaitingStep) {
    Boot();
    // Pairs of the step at which the player quits and the step to resume at. Steps 1 to 5 lead to
    // 6 and steps 10 to 13 to 14, while 0, 7, 15 and 16 are waiting steps themselves and stay.
    for (const auto& [at, resumed] : std::vector<std::pair<int, int>>{
             {0, 0}, {1, 6}, {3, 6}, {5, 6}, {7, 7}, {10, 14}, {13, 14}, {15, 15}, {16, 16}}) {
        Tutorial().SetTutorialProgress(static_cast<game::TutorialType>(at));
        // EndGame moves the progress forward and saves it, so the value in memory and the saved
        // one are both compared.
        Tutorial().EndGame();
        EXPECT_EQ(static_cast<int>(Tutorial().GetCurrentTutorialType()), resumed) << at;
        EXPECT_EQ(LocalSave::GetInt("TutorialProgressName"), resumed);
    }
    Tutorial().JunpEnd();
    EXPECT_TRUE(Tutorial().IsExceedTutorial(game::TutorialType::UnlcokFabricationmachine));
    EXPECT_TRUE(Tutorial().IsTutorialFirstComplete());
}

TEST_F(TutorialTest, CollectingAtTheCollectStepAdvancesIt) {
    LocalSave::SetInt("TutorialProgressName", 5);
    LocalSave::SetInt("1_1_SaveFloorLevel", 1);
    Boot();
    // Far too little for the next station, so the guide goes to the idle step and not on to the
    // unlock.
    Worlds().GetCurrentInfo()->AddBattleMoney(3.0);
    Worlds().TotalCollect();
    EXPECT_TRUE(Tutorial().IsEqualsTutorial(game::TutorialType::IdleUnlcokGantrycrane));
    // The collect step is already over, so another collection must not push the guide further.
    Worlds().TotalCollect();
    EXPECT_TRUE(Tutorial().IsEqualsTutorial(game::TutorialType::IdleUnlcokGantrycrane));
}

// The guide hears the economy's news: collecting enough for the next station at the collect
// step goes straight on to unlocking it, and the first truck bought ends the truck step.
TEST_F(TutorialTest, TheGuideFollowsCollectingAndTheFirstTruck) {
    LocalSave::SetInt("TutorialProgressName", 5);
    LocalSave::SetInt("1_1_SaveFloorLevel", 1);
    Boot();
    Worlds().GetCurrentInfo()->AddBattleMoney(150.0);  // station 2 costs 100
    Worlds().TotalCollect();
    EXPECT_TRUE(Tutorial().IsEqualsTutorial(game::TutorialType::UnlcokGantrycrane));

    Tutorial().SetTutorialProgress(game::TutorialType::UnlockCar);
    ASSERT_TRUE(Worlds().GetCurrentInfo()->UpgradeWoodCarCount(true));
    EXPECT_TRUE(Tutorial().IsEqualsTutorial(game::TutorialType::LookAtWoodCar));
    // Only the first truck moves the guide; a second purchase leaves it where it is.
    ASSERT_TRUE(Worlds().GetCurrentInfo()->UpgradeWoodCarCount(true));
    EXPECT_TRUE(Tutorial().IsEqualsTutorial(game::TutorialType::LookAtWoodCar));
}

}  // namespace
