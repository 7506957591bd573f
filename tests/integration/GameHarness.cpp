/*
 * Runs a whole game session inside a test, advancing it frame by frame with simulated time and
 * pointer input. The session works on process-wide singletons, preferences and caches, so the
 * destructor clears them for the next harness.
 */
#include "GameHarness.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/resources/Resources.h"
#include "game/boot/GameStateMgr.h"
#include "game/core/Singleton.h"
#include "game/data/RefDataMgr.h"

namespace tf::test {

GameHarness::GameHarness(std::filesystem::path saveDir) {
    if (saveDir.empty()) {
        temp_ = std::make_unique<TempDir>();
        saveDir_ = temp_->Path() / "save";
    } else {
        // A directory passed in stays the caller's, so a second harness can start from what the
        // first one saved.
        saveDir_ = std::move(saveDir);
    }
    game::LaunchOptions options;
    options.saveDir = saveDir_;
    options.ads = "instant";  // rewarded advertisements succeed at once in tests
    options.seed = 1;
    session_ = std::make_unique<game::GameSession>(options);
}

// The session goes first, while the singletons and stores it runs on still exist. temp_ is
// destroyed only after this body, so it outlasts the closing of the preferences.
GameHarness::~GameHarness() {
    session_.reset();
    game::ResetAllSingletons();
    game::RefDataMgr::ClearAll();
    tf::Prefs().Close();
    tf::PrefabLibrary::Instance().ClearCache();
    tf::Resources::ClearCache();
    tf::Time::Reset();
}

void GameHarness::StepFrames(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) {
        session_->Step(seconds);
    }
}

void GameHarness::StepSeconds(double seconds, double frameSeconds) {
    // Rounds up to whole frames: 1.0 s at 0.4 s is 2.5, so 3 frames. The small subtraction keeps a
    // quotient that lands a hair above a whole number from adding a frame.
    StepFrames(static_cast<int>(std::ceil(seconds / frameSeconds - 1e-9)), frameSeconds);
}

bool GameHarness::BootToMain(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (game::GameStateMgr::Instance().curState == game::GameState::Main) {
            return true;
        }
        session_->Step(kFrameSeconds);
    }
    // The loop checks before each step, so the state reached by the last step is checked here.
    return game::GameStateMgr::Instance().curState == game::GameState::Main;
}

void GameHarness::Tap(float x, float y) {
    tf::Input::PointerDown(0, {x, y});
    // The press needs a frame of its own, or the session would not step while the pointer is down.
    StepFrames(1);
    tf::Input::PointerUp(0, {x, y});
    StepFrames(1);
}

void GameHarness::PointerDown(float x, float y, int pointer) {
    tf::Input::PointerDown(pointer, {x, y});
}

void GameHarness::PointerMove(float x, float y, int pointer) {
    tf::Input::PointerMove(pointer, {x, y});
}

void GameHarness::PointerUp(float x, float y, int pointer) {
    tf::Input::PointerUp(pointer, {x, y});
}

// Counts over the whole log so far, leaving out errors that mention either of the two windows
// named below.
int GameHarness::UnexpectedErrors() const {
    int count = 0;
    for (const LogLine& line : log_.Lines()) {
        const bool hud = line.text.find("MainWindow") != std::string::npos ||
                         line.text.find("TopDataWindow") != std::string::npos;
        if (line.level == LogLevel::Error && !hud) {
            ++count;
        }
    }
    return count;
}

}  // namespace tf::test
