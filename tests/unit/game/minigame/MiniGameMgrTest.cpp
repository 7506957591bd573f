#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/core/Send.h"
#include "game/economy/FloorMgr.h"
#include "game/minigame/MiniGameMgr.h"
#include "unit/game/economy/EconomyFixture.h"
#include "unit/game/ui/MsgRecorder.h"

namespace {

using game::MiniGameMgr;
using game::MiniGameState;

// The chopping run's rules on the real economy, its presentation replaced by records.
class MiniGameMgrTest : public economy_test::EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Boot();
        Run().showResult = [this](double reward, float progress) {
            ++results;
            shownReward = reward;
            shownProgress = progress;
        };
        Run().showHud = [this](bool shown) { hudShown = shown; };
    }
    static MiniGameMgr& Run() { return MiniGameMgr::Instance(); }
    // Seconds of play in frames of 1/30 s.
    void Play(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 30.0f) {
            Run().Updata(1.0f / 30.0f);
        }
    }
    // One tap: a press, then a release after `hold` seconds.
    void Chop(float hold = 0.05f) {
        Run().ClickDown();
        Play(hold);
        Run().ClickUp();
    }
    // Starts a run whose base is 1000 (income 50 a second, multiplier 10, x1.4 ... r chosen).
    void Start() {
        Floors().allBattleProfit = 1000.0 / (10.0 * 1.4f);
        Run().ShowMiniGame(10);
    }

    tf::Engine engine;  // the scene the sound and pools live in
    int results = 0;
    double shownReward = 0.0;
    float shownProgress = -1.0f;
    bool hudShown = true;
};

// The countdown takes input away for 3 s; taps then chop one hit point each; 33 s after the
// start the run ends on its own with the base plus what was chopped, paid once on collect.
TEST_F(MiniGameMgrTest, ARunEndsAfterItsTimeAndPaysOnce) {
    Start();
    EXPECT_FALSE(hudShown);
    const double base = Run().savePlayMiniGameGold;
    EXPECT_NEAR(base, 1000.0, 1e-6);
    Chop();
    EXPECT_EQ(Run().miniHp, MiniGameMgr::MiniGameMaxHp);  // still counting down
    EXPECT_EQ(Run().CountDown(), 3);
    Play(3.0f);
    EXPECT_EQ(Run().miniGameState, MiniGameState::PlayGame);
    for (int i = 0; i < 12; ++i) {
        Chop();
    }
    EXPECT_EQ(Run().miniHp, MiniGameMgr::MiniGameMaxHp - 12.0f);
    Play(31.0f);
    ASSERT_EQ(results, 1);
    EXPECT_FLOAT_EQ(shownProgress, 12.0f / 120.0f);
    EXPECT_NEAR(shownReward, base * (1.0 + 0.1), 1e-3);

    Currency().SetGold(0.0);
    Run().CollectReward();
    Run().CollectReward();
    EXPECT_NEAR(Currency().Gold(), shownReward, 1e-6);
    EXPECT_TRUE(hudShown);
    EXPECT_EQ(Run().miniGameState, MiniGameState::NoPlayMiniGame);
    EXPECT_TRUE(Run().isCanShowTime);
}

// No taps at all: the base alone.
TEST_F(MiniGameMgrTest, NoTapsPayTheBase) {
    Start();
    Play(34.0f);
    ASSERT_EQ(results, 1);
    EXPECT_FLOAT_EQ(shownProgress, 0.0f);
    EXPECT_NEAR(shownReward, Run().savePlayMiniGameGold, 1e-9);
}

// Felling the tree: the result comes 3 s after the last chop with twice the base, once, even
// though the run's clock passes its end meanwhile.
TEST_F(MiniGameMgrTest, FellingTheTreePaysTwiceTheBase) {
    Start();
    Play(3.0f);
    for (int i = 0; i < 120; ++i) {
        Chop(0.0f);
    }
    EXPECT_EQ(Run().miniGameState, MiniGameState::EndGame);
    EXPECT_EQ(results, 0);
    Chop();  // a tap after the fall does nothing
    Play(2.9f);
    EXPECT_EQ(results, 0);
    Play(0.2f);
    ASSERT_EQ(results, 1);
    EXPECT_NEAR(shownReward, 2.0 * Run().savePlayMiniGameGold, 1e-6);
    Play(40.0f);
    EXPECT_EQ(results, 1);
}

// A press lands its chop after one swing even when it is held; a second press during the swing
// is not a second chop. The world hears of every swing and every landed blow once, and of a
// log piece on every third blow.
TEST_F(MiniGameMgrTest, AHeldPressChopsOnceAfterTheSwing) {
    using game::SendType;
    ui_test::MsgRecorder sent(
        {SendType::ClickDownMiniGame, SendType::ClickMiniGame, SendType::ShowFxMiniGold});
    Start();
    Play(3.0f);
    Run().ClickDown();
    Run().ClickDown();
    EXPECT_TRUE(Run().IsChopping());
    Play(MiniGameMgr::ChopTime + 0.05f);
    EXPECT_EQ(Run().miniHp, MiniGameMgr::MiniGameMaxHp - 1.0f);
    Run().ClickUp();
    EXPECT_EQ(Run().miniHp, MiniGameMgr::MiniGameMaxHp - 1.0f);
    EXPECT_EQ(sent.Count(SendType::ClickDownMiniGame), 1);
    EXPECT_EQ(sent.Count(SendType::ClickMiniGame), 1);
    Chop();
    Chop();
    EXPECT_EQ(sent.Count(SendType::ClickMiniGame), 3);
    EXPECT_EQ(sent.Count(SendType::ShowFxMiniGold), 1);
    EXPECT_EQ(sent.Types().back(), SendType::ShowFxMiniGold);  // after its blow
}

// A pause of a minute uses none of the run's time; exiting from the pause pays at once.
TEST_F(MiniGameMgrTest, PausingStopsTheClockAndExitPaysAtOnce) {
    Start();
    Play(5.0f);
    const float left = Run().TimeLeft();
    Run().StopTime();
    Play(60.0f);
    EXPECT_FLOAT_EQ(Run().TimeLeft(), left);
    EXPECT_EQ(results, 0);
    Run().ShowEndMiniGmae(0.0f);
    EXPECT_EQ(results, 1);
}

// Without an unlocked station the base is 0 and the run pays nothing.
TEST_F(MiniGameMgrTest, NoIncomeNoReward) {
    Floors().allBattleProfit = 0.0;
    Run().ShowMiniGame(20);
    Play(34.0f);
    ASSERT_EQ(results, 1);
    EXPECT_DOUBLE_EQ(shownReward, 0.0);
}

// A world change withdraws the offer and ends a run in any state.
TEST_F(MiniGameMgrTest, ANewWorldEndsTheRun) {
    game::Send::SendMsg(game::SendType::ShowMiniGameTip, {true});
    EXPECT_TRUE(Run().isShowTree);
    EXPECT_FALSE(Run().isCanShowTime);
    Start();
    Play(4.0f);
    game::Send::SendMsg(game::SendType::NewWorld);
    EXPECT_EQ(Run().miniGameState, MiniGameState::NoPlayMiniGame);
    EXPECT_FALSE(Run().isShowTree);
    EXPECT_TRUE(Run().isCanShowTime);
    Play(40.0f);
    EXPECT_EQ(results, 0);
}

}  // namespace
