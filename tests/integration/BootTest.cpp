#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameHarness.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "game/boot/GameStateMgr.h"
#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/economy/WorldMgr.h"

namespace {

TEST(Boot, TheGameBootsToMainAndLogsItsStartLines) {
    tf::test::GameHarness game;
    ASSERT_TRUE(game.BootToMain());
    EXPECT_EQ(game.log().Count(" Launch Awake Begin......"), 1);
    EXPECT_EQ(game.log().Count(" QuillFrameWork Version:0.2.9"), 1);
    EXPECT_EQ(game::GameStateMgr::Instance().preState, game::GameState::Loading);
    // The tables loaded completely before the managers started.
    EXPECT_EQ(game.log().Count("RefDataMgr Init Start!!!"), 1);
    EXPECT_EQ(game.log().Count("RefDataMgr Init End!!!"), 1);
    game.StepSeconds(2.0);
    EXPECT_EQ(game.UnexpectedErrors(), 0);
}

// The app lets the parsed content files go once the game runs (every loader keeps its own
// copy): nothing may still point into them, and later loads read the files again.
TEST(Boot, TheContentCacheCanBeLetGoOnceTheGameRuns) {
    tf::test::GameHarness game;
    ASSERT_TRUE(game.BootToMain());
    game.StepSeconds(2.0);
    tf::Resources::ClearCache();
    game.Tap(270, 480);
    game.StepSeconds(5.0);
    game::Send::SendMsg(game::SendType::SaveGame);
    game.StepSeconds(1.0);
    EXPECT_EQ(game.UnexpectedErrors(), 0);
}

struct MessageCounter {
    int count = 0;
    void On(game::MsgArgs) { ++count; }
};

// The economy only announces the speed boost; the wiring the game runs puts every tween at the
// world speed while it lasts.
TEST(Boot, TheSpeedBoostRunsTweensAtTheWorldSpeed) {
    tf::test::GameHarness game;
    ASSERT_TRUE(game.BootToMain());
    tf::TweenManager* tweens = tf::TweenManager::Current();
    ASSERT_NE(tweens, nullptr);
    EXPECT_EQ(tweens->globalTimeScale(), 1.0f);
    game::WorldMgr::Instance().StartTutorialSpeed();
    EXPECT_EQ(tweens->globalTimeScale(), 2.0f);
    game::WorldMgr::Instance().StopTutorialSpeed();
    game.StepFrames(1);
    EXPECT_EQ(tweens->globalTimeScale(), 1.0f);
}

TEST(Boot, AFreshGameShowsTheFirstStationToBuildOnce) {
    tf::test::GameHarness game;
    MessageCounter camera;
    game::Send::RegisterMsg(game::SendType::CameraToLastLockFloor,
                            game::BroadcastCallBack::Bind<&MessageCounter::On>(&camera));
    ASSERT_TRUE(game.BootToMain());
    game.StepSeconds(1.0);
    EXPECT_EQ(camera.count, 1);
}

// A game quit while the tutorial offered the first machine starts by showing that machine's
// spot (its hand is beyond the default view); a game past the tutorial does not move.
TEST(Boot, AGameQuitWhileTheTutorialOffersAStationShowsItAgain) {
    for (const auto& [step, moves] : {std::pair{15, 1}, std::pair{16, 0}}) {
        tf::test::TempDir dir;
        {
            tf::test::GameHarness game(dir.Path());
            ASSERT_TRUE(game.BootToMain());
            game::LocalSave::SetInt("1_1_SaveFloorLevel", 1);
            game::LocalSave::SetInt("1_2_SaveFloorLevel", 1);
            game::LocalSave::SetInt("TutorialProgressName", step);
            game.session().Quit();
        }
        tf::test::GameHarness game(dir.Path());
        MessageCounter camera;
        game::Send::RegisterMsg(game::SendType::CameraToLastLockFloor,
                                game::BroadcastCallBack::Bind<&MessageCounter::On>(&camera));
        ASSERT_TRUE(game.BootToMain());
        game.StepSeconds(1.0);
        EXPECT_EQ(camera.count, moves) << step;
    }
}

TEST(Boot, ProgressWrittenInOneRunIsThereInTheNext) {
    tf::test::TempDir dir;
    {
        tf::test::GameHarness game(dir.Path());
        ASSERT_TRUE(game.BootToMain());
        game::LocalSave::SetMoney("Gold", 1234.4);
        game.session().Quit();
    }
    tf::test::GameHarness game(dir.Path());
    ASSERT_TRUE(game.BootToMain());
    EXPECT_EQ(game::LocalSave::GetMoney("Gold"), 1234.0);
}

TEST(Boot, ADamagedSaveIsSetAsideAndTheGameStartsFromTheBackup) {
    tf::test::TempDir dir;
    {
        tf::test::GameHarness game(dir.Path());
        ASSERT_TRUE(game.BootToMain());
        game::LocalSave::SetMoney("Gold", 10.0);
        game.session().Quit();
        game::LocalSave::SetMoney("Gold", 20.0);
        game.session().Quit();  // the backup now holds 10
    }
    std::ofstream(dir.Path() / "prefs.json", std::ios::trunc) << "{\"format\": \"timberflow-pr";
    tf::test::GameHarness game(dir.Path());
    ASSERT_TRUE(game.BootToMain());
    EXPECT_EQ(game::LocalSave::GetMoney("Gold"), 10.0);
    EXPECT_EQ(game.UnexpectedErrors(), 1);
}

}  // namespace
