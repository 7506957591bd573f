/*
 * Covers the diamond shop, the prize wheel, and the gift and guide tips, each through its manager
 * singleton after Boot. Purchases and prizes are checked by their effect on the balances and on
 * the boost timers. Tips are checked by calling Update with one-second steps and collecting what
 * the ShowTip message carries, so their timing depends on the number of calls and not on the
 * clock.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/data/RefTipGift.h"
#include "game/economy/BoostTimer.h"
#include "game/economy/ShopItemInfo.h"
#include "game/economy/SpinInfo.h"
#include "game/economy/TipGiftInfo.h"
#include "game/economy/TipGuideInfo.h"
#include "tests/unit/game/economy/EconomyFixture.h"

namespace {

using economy_test::EconomyFixture;

using ShopTest = EconomyFixture;

TEST_F(ShopTest, TimeWarpPaysHoursOfIncomeAndStaysOnSale) {
    game::LocalSave::SetInt("1_1_SaveFloorLevel", 12);
    Boot();
    auto& shop = game::ShopMgr::Instance();
    // Income per second, read before buying; one time warp pays 3600 s of it.
    const double p = Floors().allBattleProfit;
    EXPECT_FALSE(shop.Buy(1)) << "30 diamonds needed";
    Currency().SetDiamond(70.0);
    // Two purchases at 30 take 60 of the 70 diamonds and leave 10.
    EXPECT_TRUE(shop.Buy(1));
    EXPECT_TRUE(shop.Buy(1));
    EXPECT_EQ(Currency().Gold(), 2.0 * p * 3600.0);
    EXPECT_EQ(Currency().Diamond(), 10.0);
    EXPECT_EQ(shop.GetItemInfo(1)->itemState, game::ShopItemState::Lock);
    // An unknown id is only logged.
    shop.TryUnLockItem(99);
    EXPECT_TRUE(log_.Contains("iteminfo is null:99"));
}

TEST_F(ShopTest, BoostItemStartsItsBoost) {
    Boot();
    Currency().SetDiamond(20.0);
    EXPECT_TRUE(game::ShopMgr::Instance().Buy(5));
    EXPECT_EQ(game::BoostMgr::Instance().GetTotalMul(), 2.0f);
    // The timer is compared with a point in time, the start plus one hour, and not with a
    // remaining 3600 s.
    EXPECT_EQ(game::BoostMgr::Instance().GetTimer(game::BoostType::Boost_x2)->TotalTime(),
              kStart + 3600);
}

using SpinTest = EconomyFixture;

TEST_F(SpinTest, WeightsPickSegmentsAndPrizesPay) {
    Boot();
    auto& spin = game::SpinMgr::Instance();
    EXPECT_EQ(spin.totalProbability, 100);
    // Rolls run from 1 to 100 and the upper bounds are inclusive. Segment 1 takes 1 to 22, segment
    // 2 takes 23 to 40, and the last one takes 98 to 100.
    for (const auto& [r, index] : std::vector<std::pair<int, int>>{
             {1, 1}, {22, 1}, {23, 2}, {40, 2}, {41, 3}, {97, 7}, {98, 8}, {100, 8}}) {
        EXPECT_EQ(spin.GetSpinIndex(r), index) << r;
    }
    spin.GetSpinInfo(8)->GetReward();
    EXPECT_EQ(Currency().Diamond(), 50.0);
    // Eight segments are 45 degrees each, and the third lies at -3 × 45.
    EXPECT_FLOAT_EQ(game::SpinMgr::SegmentAngle(3, 8), -135.0f);
    // The result is random, so it is only matched against the log line that reports it.
    const int won = spin.Spin();
    EXPECT_TRUE(log_.Contains(fmt::format("Get Spin: {}", won)));
}

using TipTest = EconomyFixture;

TEST_F(TipTest, CashGiftComesAfter130SecondsOnceTheTutorialAllows) {
    game::LocalSave::SetInt("1_1_SaveFloorLevel", 5);
    Boot();
    struct Seen {
        std::vector<game::TipInfo*> tips;
        void On(game::MsgArgs args) { tips.push_back(game::MsgArg<game::TipInfo*>(args, 0)); }
    } seen;
    game::Send::RegisterMsg(game::SendType::ShowTip,
                            game::BroadcastCallBack::Bind<&Seen::On>(&seen));
    auto& tips = game::TipMgr::Instance();
    for (int i = 0; i < 200; ++i) {
        tips.Update(1.0f);
    }
    EXPECT_TRUE(seen.tips.empty()) << "not before the tutorial's free play";
    Tutorial().SetTutorialProgress(game::TutorialType::IdleUnlcokFabricationmachine);
    // The 200 s before the tutorial step earn no head start: 129 more bring nothing, and the 130th
    // brings the gift.
    for (int i = 0; i < 129; ++i) {
        tips.Update(1.0f);
    }
    EXPECT_TRUE(seen.tips.empty());
    tips.Update(1.0f);
    ASSERT_EQ(seen.tips.size(), 1u);
    // The cast is not checked at run time; it relies on the first tip shown being a gift.
    auto* gift = static_cast<game::TipGiftInfo*>(seen.tips[0]);
    EXPECT_EQ(gift->refTipGift->TipGiftType, game::TipGiftType::Cash);
    // Each float factor is widened to double by itself. 1.4f and 1.4 differ as doubles, and the
    // comparison is exact.
    EXPECT_EQ(gift->GetRewardCount(10), Floors().allBattleProfit * 10.0 *
                                            static_cast<double>(1.4f) * static_cast<double>(0.3f));
    // 130 + 50 = 180 s.
    for (int i = 0; i < 50; ++i) {
        tips.Update(1.0f);
    }
    ASSERT_EQ(seen.tips.size(), 2u) << "the treasure at 180 s";
    EXPECT_EQ(static_cast<game::TipGiftInfo*>(seen.tips[1])->GetIconStr(true, 1),
              "Upgrade_Treasure");
}

TEST_F(TipTest, GuideTipsDismissedOnceComeBackOnce) {
    Boot();
    auto& guide = game::TipMgr::Instance().tipGuide;
    // With an empty list the loops below would pass without checking anything.
    ASSERT_FALSE(guide.infoList.empty());
    for (auto& info : guide.infoList) {
        info->Click();
    }
    for (auto& info : guide.infoList) {
        EXPECT_TRUE(static_cast<game::TipGuideInfo*>(info.get())->IsShow())
            << "one dismissal: back";
    }
    for (auto& info : guide.infoList) {
        info->Click();
    }
    // Asked of the whole group: after the second round not one tip may be left to show.
    EXPECT_FALSE(guide.IsCanShow()) << "dismissed twice: gone for good";
}

}  // namespace
