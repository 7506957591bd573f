/*
 * Runs the game's boot path, state switches, saving and shared coroutines on a real engine with a
 * preferences store in a temporary directory. Launch brings the game up over several engine steps,
 * GameStateMgr decides which windows are open, and WindowMgr keeps the list of them. These objects
 * are singletons shared by the whole process, so the fixture resets them after each test. Log
 * output serves as evidence where a result has no other visible trace.
 */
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
#include "game/ui/framework/WindowMgr.h"
#include "support/TempDir.h"

namespace {

using game::GameState;
using game::GameStateMgr;

// TearDown() runs before the members are destroyed, so the singletons are reset and the
// preferences closed while the engine and the directory still exist. The engine then goes first
// and the directory last, in reverse order of declaration.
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

// The loading screen and the HUD ship; the other states' windows do not (yet): their absence is
// logged by the window manager and the switch goes on.
TEST_F(GameSpineTest, SwitchStateClosesEveryGroupAndOpensTheStateWindows) {
    game::WindowMgr& windows = game::WindowMgr::Instance();
    struct Case {
        GameState state;
        std::vector<std::string> open;
        std::vector<std::string> missing;
    };
    // The order of the cases is part of the test, because each switch starts from the state left
    // by the one before. Loading comes a second time to show that a window closed earlier opens
    // again, and None shows that a state without windows leaves the list empty.
    for (const Case& c : std::vector<Case>{{GameState::Loading, {"LoadingWindow"}, {}},
                                           {GameState::Main, {"MainWindow", "TopDataWindow"}, {}},
                                           {GameState::Battle, {}, {"BattleWindow"}},
                                           {GameState::GameOver, {}, {"GameOverWindow"}},
                                           {GameState::Loading, {"LoadingWindow"}, {}},
                                           {GameState::None, {}, {}}}) {
        tf::LogCapture log;
        // Read before the switch, which replaces it; afterwards it must turn up as preState.
        const GameState before = GameStateMgr::Instance().curState;
        GameStateMgr::Instance().SwitchState(c.state);
        EXPECT_EQ(windows.openList, c.open) << game::EnumName(c.state);
        std::vector<std::string> missing;
        for (const tf::LogLine& line : log.Lines()) {
            constexpr std::string_view kMissing = "open window fail window is null ";
            // rfind with position 0 is a test for a prefix. What follows the prefix is the
            // window's name, so the missing windows can be compared by name and order.
            if (line.text.rfind(kMissing, 0) == 0) {
                missing.push_back(line.text.substr(kMissing.size()));
            }
        }
        EXPECT_EQ(missing, c.missing) << game::EnumName(c.state);
        EXPECT_EQ(GameStateMgr::Instance().preState, before);
    }
}

TEST_F(GameSpineTest, SwitchingToTheSameStateComplainsButReopensItsWindows) {
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    // Capturing starts after the first switch, so the single complaint counted below can come only
    // from the repeated one.
    tf::LogCapture log;
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    EXPECT_EQ(log.Count("The Same State, Please Check Code"), 1);
    EXPECT_EQ(game::WindowMgr::Instance().openList, std::vector<std::string>{"LoadingWindow"});

    // A value without an enumerator is still carried out: it is logged by number, the open windows
    // are closed and none is opened.
    GameStateMgr::Instance().SwitchState(static_cast<GameState>(7));
    EXPECT_TRUE(log.Contains("Undefined:7"));
    EXPECT_TRUE(game::WindowMgr::Instance().openList.empty());
}

TEST_F(GameSpineTest, ASecondSceneSingletonDestroysItselfAndItsObject) {
    // The first call creates the object, names it after the type and gives it a CoDelegator as
    // well.
    game::Launch* first = game::Launch::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "Launch");
    EXPECT_NE(first->gameObject().GetComponent<game::CoDelegator>(), nullptr);

    // The first Launch already exists at this point, so the absence of its boot line below speaks
    // for the duplicate alone.
    tf::LogCapture log;
    tf::GameObject* extra = tf::GameObject::Create("Extra");
    extra->AddComponent<game::Launch>();
    extra->AddComponent<game::CoDelegator>();
    // The outcome is checked after a frame: by then the extra object is gone together with both of
    // its components, and Instance() still returns the first one.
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
    // Creating Launch doesn't change the state yet; the boot needs engine steps to get going.
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::None);
    // The limit of five frames turns a boot that hangs into a failed expectation instead of an
    // endless loop.
    for (int i = 0; i < 5 && GameStateMgr::Instance().curState != GameState::Main; ++i) {
        engine_.Step(0.016);
    }
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
    // The previous state proves that Main was reached by way of the loading screen and not
    // directly.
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

    // Coming back to the foreground reports focus as true and pause as false. Neither may save,
    // and no file has been written at this point.
    launch->OnApplicationFocus(true);
    launch->OnApplicationPause(false);
    EXPECT_EQ(listener.saves, 0);
    EXPECT_FALSE(std::filesystem::exists(file));

    // Gives the store something unsaved, so that the checks below cover the write to disk and not
    // just the message.
    game::LocalSave::SetInt("Grade", 2);
    launch->OnApplicationFocus(false);
    EXPECT_EQ(listener.saves, 1);
    // The file is there as soon as the call returns, without an engine step. That matters because
    // a process in the background may be ended before it gets another frame.
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(tf::Prefs().dirty());

    launch->OnApplicationPause(true);
    launch->OnApplicationQuit();
    // Pausing and quitting add one save each to the one from losing focus, even though no value
    // has changed since.
    EXPECT_EQ(listener.saves, 3);
}

// Counts once when it starts running and once more for each frame after that. It has no end of its
// own, so it must be stopped while the counter it points to still exists.
tf::Routine CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_await tf::NextFrame{};
    }
}

TEST_F(GameSpineTest, RoutinesOnTheSharedRunnerStopByHandleOrName) {
    int a = 0;
    int b = 0;
    // One routine is stopped by its handle and the other by the name given here, so both ways are
    // covered in the same run.
    const tf::RoutineHandle ha = game::CoDelegator::Coroutine(CountFrames(&a), "a");
    game::CoDelegator::Coroutine(CountFrames(&b), "b");
    engine_.Step(0.016);
    game::CoDelegator::StopCoroutineEx(ha);
    game::CoDelegator::StopCoroutineEx("b");
    // Taken after the stop, so any later increase means that a routine was still being resumed.
    const int aStopped = a;
    const int bStopped = b;
    engine_.Step(0.016);
    engine_.Step(0.016);
    EXPECT_EQ(a, aStopped);
    EXPECT_EQ(b, bStopped);
    // Shows that the routine did run before it was stopped. Without this check, a routine that had
    // never started would satisfy the comparisons above.
    EXPECT_GE(aStopped, 2);
}

}  // namespace
