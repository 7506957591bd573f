/*
 * Drives the timers behind the items that appear in the scene, frame by frame, and listens to the
 * messages they send. SetUp boots the game and calls Init for each test, Run feeds fixed time
 * steps to Updata, and a MsgRecorder keeps the message types it was given, in order. An item has a
 * delay before it appears, then a boost once it is started, and a reset puts it back to the start
 * of its delay. The tests set the tutorial step first, because the delays depend on it.
 */
#include <gtest/gtest.h>

#include "game/economy/SceneAdItem.h"
#include "game/economy/SceneAdItemMgr.h"
#include "game/economy/ScenenAdType.h"
#include "game/economy/TutorialMgr.h"
#include "tests/unit/game/economy/EconomyFixture.h"
#include "tests/unit/game/ui/MsgRecorder.h"

namespace {

using game::SceneAdItem;
using game::SceneAdItemMgr;
using game::SendType;

class SceneAdItemMgrTest : public economy_test::EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Boot();
        Items().Init();
    }
    static SceneAdItemMgr& Items() { return SceneAdItemMgr::Instance(); }
    // Steps whole frames of 0.5 s (a time that adds up exactly in floats).
    static void Run(float seconds) {
        // Advances in whole steps, so a time that is not a multiple of 0.5 would be rounded up.
        // Run(119.5f) makes 239 calls.
        for (float t = 0.0f; t < seconds; t += 0.5f) {
            Items().Updata(0.5f);
        }
    }
};

TEST_F(SceneAdItemMgrTest, NothingAppearsBeforeTheFirstPartOfTheTutorialIsDone) {
    Tutorial().SetTutorialProgress(game::TutorialType::LookAtWood);  // step 13
    ui_test::MsgRecorder seen({SendType::CreactSceneItemAd});
    Run(600.0f);
    EXPECT_EQ(seen.entries.size(), 0u);
    Tutorial().SetTutorialProgress(game::TutorialType::IdleUnlcokFabricationmachine);
    // The 600 s spent blocked do not count towards the delays. If they did, the car speed item,
    // due after 120 s, would be out as well and there would be two entries.
    Run(60.0f);
    ASSERT_EQ(seen.entries.size(), 1u);
    EXPECT_EQ(seen.entries[0].Arg<SceneAdItem>(0), SceneAdItem::NewWoodLine);
}

TEST_F(SceneAdItemMgrTest, CarSpeedAppearsRunsTwoMinutesAndComesBackTwoMinutesLater) {
    Tutorial().SetTutorialProgress(game::TutorialType::End);
    ui_test::MsgRecorder seen({SendType::CreactSceneItemAd, SendType::RefreshCarLine,
                               SendType::ResetSceneAd, SendType::RefSceneTime});
    Run(119.5f);
    EXPECT_EQ(seen.Count(SendType::CreactSceneItemAd), 1);  // only the new line, at 60 s
    Run(0.5f);
    ASSERT_EQ(seen.Count(SendType::CreactSceneItemAd), 2);
    EXPECT_EQ(seen.entries.back().Arg<SceneAdItem>(0), SceneAdItem::CarSpeed);
    // -1 means that the item is out and its delay is not running; 0 means that the delay has just
    // restarted.
    EXPECT_EQ(Items().speedCarTime, -1.0f);

    seen.entries.clear();
    Items().StateCarSpeed();
    EXPECT_TRUE(Items().IsCarSpeed());
    EXPECT_EQ(Items().GetCurSpeedCarTime(), 120.0f);
    Run(30.0f);
    EXPECT_EQ(Items().GetCurSpeedCarTime(), 90.0f);
    // 30 + 89.5 s leaves half a second of the 120, which is one last frame.
    Run(89.5f);
    EXPECT_TRUE(Items().IsCarSpeed());
    const int countdowns = seen.Count(SendType::RefSceneTime);
    // 119.5 s in steps of 0.5 s make 239 frames with one message each.
    EXPECT_EQ(countdowns, 239);  // every frame of the boost so far
    Run(0.5f);
    EXPECT_FALSE(Items().IsCarSpeed());
    EXPECT_EQ(Items().GetCurSpeedCarTime(), 0.0f);
    // The last frame: the roads change back, the item goes, and open windows hear it once more.
    const std::vector<SendType> types = seen.Types();
    const std::vector<SendType> tail(types.end() - 3, types.end());
    EXPECT_EQ(tail, (std::vector<SendType>{SendType::RefreshCarLine, SendType::ResetSceneAd,
                                           SendType::RefSceneTime}));
    EXPECT_EQ(Items().speedCarTime, 0.0f);  // the reset restarted the delay

    seen.entries.clear();
    // The full delay of 120 s runs again. The wood line item, out since 60 s and never started, is
    // not created a second time.
    Run(119.5f);
    EXPECT_EQ(seen.Count(SendType::CreactSceneItemAd), 0);
    Run(0.5f);
    EXPECT_EQ(seen.Count(SendType::CreactSceneItemAd), 1);
}

TEST_F(SceneAdItemMgrTest, WorldSwitchEndsBoostsQuietlyAndClearsEveryItem) {
    Tutorial().SetTutorialProgress(game::TutorialType::End);
    // Long enough for both items to be out, at 60 s and 120 s, before their boosts are started.
    Run(120.0f);
    Items().StateCarSpeed();
    Items().StateWoodNewLine();
    Run(10.0f);
    ui_test::MsgRecorder seen(
        {SendType::RefreshCarLine, SendType::RefreshWoodNewLine, SendType::ResetSceneAd});
    game::Send::SendMsg(SendType::ResetAllScnenAd);
    EXPECT_FALSE(Items().IsCarSpeed());
    EXPECT_FALSE(Items().IsWoodNewLine());
    // Three entries, each naming a different item, leave no room for a road or line refresh: the
    // boosts end without those messages. The fly box is reset too, although it was never started
    // here.
    ASSERT_EQ(seen.entries.size(), 3u);
    EXPECT_EQ(seen.entries[0].Arg<SceneAdItem>(0), SceneAdItem::FlyWoodBox);
    EXPECT_EQ(seen.entries[1].Arg<SceneAdItem>(0), SceneAdItem::NewWoodLine);
    EXPECT_EQ(seen.entries[2].Arg<SceneAdItem>(0), SceneAdItem::CarSpeed);
    EXPECT_EQ(Items().speedCarTime, 0.0f);
    EXPECT_EQ(Items().woodNewLineTime, 0.0f);
}

}  // namespace
