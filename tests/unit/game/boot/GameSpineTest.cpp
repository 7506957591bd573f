#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/scene/Scene.h"
#include "game/boot/GameStateMgr.h"
#include "game/boot/Launch.h"
#include "game/core/CoDelegator.h"
#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/core/Singleton.h"
#include "support/TempDir.h"

namespace {

using game::GameState;
using game::GameStateMgr;

struct RecordingWindows : game::IStateWindows {
    std::vector<std::string> calls;
    void CloseGroupWindow(int group) override { calls.push_back("close " + std::to_string(group)); }
    void OpenWindow(std::string_view name) override { calls.push_back(std::string(name)); }
};

class GameSpineTest : public ::testing::Test {
  protected:
    void SetUp() override { tf::Prefs().Open(dir_.Path()); }
    void TearDown() override {
        game::ResetAllSingletons();
        tf::Prefs().Close();
    }
    tf::test::TempDir dir_;
    tf::Engine engine_;
};

TEST_F(GameSpineTest, SwitchStateClosesEveryGroupAndOpensTheStateWindows) {
    RecordingWindows windows;
    GameStateMgr::Instance().SetWindows(&windows);
    const std::vector<std::string> closeAll = {"close 0", "close 1", "close 2", "close 3",
                                               "close 4"};
    struct Case {
        GameState state;
        std::vector<std::string> opened;
    };
    for (const Case& c : std::vector<Case>{{GameState::Loading, {"LoadingWindow"}},
                                           {GameState::Main, {"MainWindow", "TopDataWindow"}},
                                           {GameState::Battle, {"BattleWindow"}},
                                           {GameState::GameOver, {"GameOverWindow"}},
                                           {GameState::None, {}}}) {
        windows.calls.clear();
        const GameState before = GameStateMgr::Instance().curState;
        GameStateMgr::Instance().SwitchState(c.state);
        std::vector<std::string> expected = closeAll;
        expected.insert(expected.end(), c.opened.begin(), c.opened.end());
        EXPECT_EQ(windows.calls, expected) << game::EnumName(c.state);
        EXPECT_EQ(GameStateMgr::Instance().preState, before);
    }
}

TEST_F(GameSpineTest, SwitchingToTheSameStateComplainsButReopensItsWindows) {
    RecordingWindows windows;
    GameStateMgr::Instance().SetWindows(&windows);
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    windows.calls.clear();
    tf::LogCapture log;
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    EXPECT_EQ(log.Count("The Same State, Please Check Code"), 1);
    EXPECT_EQ(windows.calls.back(), "LoadingWindow");

    GameStateMgr::Instance().SwitchState(static_cast<GameState>(7));
    EXPECT_TRUE(log.Contains("Undefined:7"));
    EXPECT_EQ(windows.calls.back(), "close 4");
}

TEST_F(GameSpineTest, ASecondSceneSingletonDestroysItselfAndItsObject) {
    game::Launch* first = game::Launch::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "Launch");
    EXPECT_NE(first->gameObject().GetComponent<game::CoDelegator>(), nullptr);

    tf::LogCapture log;
    tf::GameObject* extra = tf::GameObject::Create("Extra");
    extra->AddComponent<game::Launch>();
    extra->AddComponent<game::CoDelegator>();
    engine_.Step(0.016);
    EXPECT_EQ(log.Count("has instance destory Launch"), 1);
    EXPECT_EQ(log.Count(" Launch Awake Begin......"), 0);  // the duplicate does not boot
    EXPECT_EQ(engine_.scene().Find("Extra"), nullptr);
    EXPECT_EQ(game::Launch::Instance(), first);
    std::vector<game::Launch*> launches;
    engine_.scene().FindObjectsOfType(launches, true);
    EXPECT_EQ(launches.size(), 1u);
}

TEST_F(GameSpineTest, BootReachesMainWithTheManagersInitialisedBeforeTheFirstTick) {
    game::Launch* launch = game::Launch::Instance();
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::None);
    for (int i = 0; i < 5 && GameStateMgr::Instance().curState != GameState::Main; ++i) {
        engine_.Step(0.016);
    }
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
    EXPECT_EQ(GameStateMgr::Instance().preState, GameState::Loading);
    EXPECT_TRUE(launch->initialised());
}

struct SaveListener {
    int saves = 0;
    void OnSave(game::MsgArgs) { ++saves; }
};

TEST_F(GameSpineTest, LosingFocusPausingAndQuittingSaveButRegainingFocusDoesNot) {
    SaveListener listener;
    game::Send::RegisterMsg(game::SendType::SaveGame,
                            game::BroadcastCallBack::Bind<&SaveListener::OnSave>(&listener));
    game::Launch* launch = game::Launch::Instance();
    const auto file = dir_.Path() / "prefs.json";

    launch->OnApplicationFocus(true);
    launch->OnApplicationPause(false);
    EXPECT_EQ(listener.saves, 0);
    EXPECT_FALSE(std::filesystem::exists(file));

    game::LocalSave::SetInt("Grade", 2);
    launch->OnApplicationFocus(false);
    EXPECT_EQ(listener.saves, 1);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(tf::Prefs().dirty());

    launch->OnApplicationPause(true);
    launch->OnApplicationQuit();
    EXPECT_EQ(listener.saves, 3);
}

tf::Routine CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_await tf::NextFrame{};
    }
}

TEST_F(GameSpineTest, RoutinesOnTheSharedRunnerStopByHandleOrName) {
    int a = 0;
    int b = 0;
    const tf::RoutineHandle ha = game::CoDelegator::Coroutine(CountFrames(&a), "a");
    game::CoDelegator::Coroutine(CountFrames(&b), "b");
    engine_.Step(0.016);
    game::CoDelegator::StopCoroutineEx(ha);
    game::CoDelegator::StopCoroutineEx("b");
    const int aStopped = a;
    const int bStopped = b;
    engine_.Step(0.016);
    engine_.Step(0.016);
    EXPECT_EQ(a, aStopped);
    EXPECT_EQ(b, bStopped);
    EXPECT_GE(aStopped, 2);
}

}  // namespace
