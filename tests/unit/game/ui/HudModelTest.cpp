/*
 * Checks the models behind the main screen and the top bar with no window open: a test puts the
 * booted economy into a state, has the model refresh, and then reads what it would display from
 * Shown(). The order matters, because a model built earlier is refreshed again after each change
 * to gold, tutorial step or world. Whether a floor is in view and whether the world is switching
 * reach the main model through callbacks that the tests supply. The last two tests drive the
 * flying bonus, first its choice of reward and then its timed flight.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/core/LocalSave.h"
#include "game/core/ToolMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/WorldInfo.h"
#include "game/ui/hud/FlyRewardFlight.h"
#include "game/ui/hud/FlyRewardOffer.h"
#include "game/ui/hud/MainWindowModel.h"
#include "game/ui/hud/TopDataWindowModel.h"
#include "tests/unit/game/economy/EconomyFixture.h"

namespace {

using game::FlyRewardType;
using game::TutorialType;

class HudModelTest : public economy_test::EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Boot();
        // A fixed seed makes the draws taken from ToolMgr repeat from run to run.
        game::ToolMgr::Instance().SetSeed(7);
    }
    // Looks the world up on each call, so it follows a change of the current world; it needs
    // Boot() to have run, as the pointer is not checked.
    static game::WorldInfo& World() { return *Worlds().GetCurrentInfo(); }
};

TEST_F(HudModelTest, CollectMovesTheWaitingMoneyIntoGoldOnlyWhenThereIsSome) {
    Tutorial().SetTutorialProgress(TutorialType::End);
    const double gold = Currency().Gold();
    EXPECT_FALSE(game::MainWindowModel::Collect());
    EXPECT_EQ(Currency().Gold(), gold);

    World().SetBattleMoney(1234.0);
    // The label is rounded but the payment is not: 1234 reads "1.23K", yet gold rises by the full
    // 1234. Collect() is static and does not know this model, hence the separate RefreshCollect()
    // before the label is read again.
    game::MainWindowModel hud;
    hud.Refresh();
    EXPECT_EQ(hud.Shown().collectText, "1.23K");
    EXPECT_TRUE(game::MainWindowModel::Collect());
    EXPECT_EQ(Currency().Gold(), gold + 1234.0);
    hud.RefreshCollect();
    EXPECT_EQ(hud.Shown().collectText, "0");
}

TEST_F(HudModelTest, ButtonsAppearAsTheTutorialGoesOn) {
    struct Case {
        TutorialType step;
        bool collect, hand, features, speed;
    };
    // Columns are collect, hand, features, speed. The speed group comes and goes rather than
    // staying once shown, and one model runs through all rows, so a refresh must also hide what an
    // earlier step displayed.
    const Case cases[] = {
        {TutorialType::UnlockLumberyards, false, false, false, false},
        {TutorialType::LookAtLumber, false, false, false, true},
        {TutorialType::ClickCollectButton, true, true, false, false},
        {TutorialType::LookAtWood, true, false, false, true},
        {TutorialType::IdleUnlcokFabricationmachine, true, false, true, false},
        {TutorialType::End, true, false, true, false},
    };
    game::MainWindowModel hud;
    for (const Case& c : cases) {
        Tutorial().SetTutorialProgress(c.step);
        hud.Refresh();
        const auto& s = hud.Shown();
        SCOPED_TRACE(static_cast<int>(c.step));
        EXPECT_EQ(s.collectButton, c.collect);
        EXPECT_EQ(s.collectHand, c.hand);
        EXPECT_EQ(s.speedGroup, c.speed);
        for (bool feature : {s.shopButton, s.taskButton, s.spinButton, s.upgradeButton,
                             s.achievementButton, s.ceoButton}) {
            EXPECT_EQ(feature, c.features);
        }
    }
}

TEST_F(HudModelTest, NextStationButtonShowsOnlyWhenOffScreenAndAffordable) {
    Tutorial().SetTutorialProgress(TutorialType::End);
    game::MainWindowModel hud;
    bool onScreen = true;
    // Captured by reference, so flipping onScreen changes the answer at the next refresh.
    hud.isFloorOnScreen = [&](const game::FloorInfo&) { return onScreen; };
    game::FloorInfo* next = Floors().GetCurrentUnlockFloorInfo();
    ASSERT_NE(next, nullptr);
    Currency().SetGold(next->unlockMoney + 1.0);
    hud.RefreshNewFloor();
    EXPECT_FALSE(hud.Shown().newLine);  // on screen
    onScreen = false;
    hud.RefreshNewFloor();
    EXPECT_TRUE(hud.Shown().newLine);
    EXPECT_EQ(hud.Shown().newLineText, "New Line");
    Currency().SetGold(next->unlockMoney - 1.0);
    hud.RefreshNewFloor();
    EXPECT_FALSE(hud.Shown().newLine);  // too dear

    Currency().SetGold(1e30);
    next->UnlockFloor(true, true);
    game::FloorInfo* after = Floors().GetCurrentUnlockFloorInfo();
    ASSERT_NE(after, next);
    // Only the new candidate is reported off screen. A model still asking about the built floor
    // would hear "on screen" and keep the button hidden. The address comparison needs the model to
    // pass the manager's own object, not a copy.
    hud.isFloorOnScreen = [&](const game::FloorInfo& f) { return &f != after; };
    hud.RefreshNewFloor();
    EXPECT_TRUE(hud.Shown().newLine);  // the built one no longer counts; the next one does
}

TEST_F(HudModelTest, WorldArrowsHideWhileTheWorldSwitches) {
    Tutorial().SetTutorialProgress(TutorialType::End);
    // In world 2 the back arrow does show once the switch ends, so its absence before that is due
    // to the switch alone.
    Worlds().SetCurrentWorldID(2);
    game::MainWindowModel hud;
    bool switching = true;
    hud.isSwitchSceneAtor = [&] { return switching; };
    hud.RefreshSwitchSceneButton();
    EXPECT_FALSE(hud.Shown().lastWorld);
    EXPECT_FALSE(hud.Shown().nextWorld);
    switching = false;
    hud.RefreshSwitchSceneButton();
    EXPECT_TRUE(hud.Shown().lastWorld);
}

TEST_F(HudModelTest, TopBarShowsCountersAndSwapsSettingsForShopClose) {
    Currency().SetGold(15500.0);
    Currency().SetDiamond(42.0);
    Tutorial().SetTutorialProgress(TutorialType::ClickCollectButton);
    game::TopDataWindowModel top;
    top.Refrsh();
    EXPECT_EQ(top.Shown().goldText, "15.50K");
    EXPECT_EQ(top.Shown().diamondText, "42");
    EXPECT_FALSE(top.Shown().addButtons);
    Tutorial().SetTutorialProgress(TutorialType::IdleUnlcokGantrycrane);
    top.Refrsh();
    EXPECT_TRUE(top.Shown().addButtons);
    // Takes effect in Shown() at once, without another Refrsh().
    top.ShowCloseShop(true);
    EXPECT_TRUE(top.Shown().closeShop);
    EXPECT_FALSE(top.Shown().setting);
}

TEST_F(HudModelTest, FlyingBonusNeverOffersWhatAlreadyRuns) {
    EXPECT_FALSE(game::FlyRewardOffer::Choose().show);  // nothing earned yet
    Floors().allBattleProfit = 10.0;
    std::set<FlyRewardType> offered;
    for (int i = 0; i < 200; ++i) {
        offered.insert(game::FlyRewardOffer::Choose().type);
    }
    EXPECT_EQ(offered.size(), 3u);
    // With both of these running, Coin is the one type left to offer; its reward is 300 times the
    // profit, here 10 * 300 = 3000.
    Worlds().AutoCollect = true;
    Worlds().BoostOpen = true;
    for (int i = 0; i < 50; ++i) {
        const auto offer = game::FlyRewardOffer::Choose();
        ASSERT_EQ(offer.type, FlyRewardType::Coin);
        EXPECT_DOUBLE_EQ(offer.reward, 10.0 * 300.0);
    }
}

TEST_F(HudModelTest, FlyingBonusLeavesThirtySecondsAfterItAppeared) {
    game::FlyRewardFlight flight;
    flight.Start();
    bool left = false;
    float t = 0.0f;
    // The 40 second bound ends the loop even if the flight never leaves. The increment also runs
    // after the step that sets left, so t ends as the full time flown, and the 0.15 tolerance
    // below covers one 0.1 step plus float rounding.
    for (; t < 40.0f && !left; t += 0.1f) {
        left = flight.Update(0.1f);
        const glm::vec2 p = flight.Position();
        // The margins leave out the entry and the exit, when the bonus may be outside the view.
        if (t > 2.5f && t < 29.0f) {
            ASSERT_GT(p.x, 0.0f);  // in view while it wanders
            ASSERT_LT(p.x, 1.0f);
        }
    }
    EXPECT_TRUE(left);
    EXPECT_NEAR(t, 32.0f, 0.15f);  // 30 s on screen, then 2 s out
    EXPECT_FALSE(flight.IsFlying());
}

}  // namespace
