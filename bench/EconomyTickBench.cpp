#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/resources/Resources.h"
#include "game/boot/GameSession.h"
#include "game/boot/GameStateMgr.h"
#include "game/core/Singleton.h"
#include "game/data/RefDataMgr.h"
#include "game/economy/FloorMgr.h"

// The economy's per-frame station tick (construction and advertisement timers) on a booted
// game with all 290 stations loaded and none of them building: it should cost next to nothing.
static void BM_StationTimersTick(benchmark::State& state) {
    tf::SetLogConsoleEnabled(false);
    const auto dir = std::filesystem::temp_directory_path() /
                     ("timberflow-bench-tick-" + std::to_string(::getpid()));
    {
        game::LaunchOptions options;
        options.saveDir = dir;
        game::GameSession session(options);
        for (int frames = 0;
             game::GameStateMgr::Instance().curState != game::GameState::Main && frames < 1000;
             ++frames) {
            session.Step(1.0 / 60.0);
        }
        for (auto _ : state) {
            game::FloorMgr::Instance().FloorBuildUpdate(1.0f / 60.0f);
        }
    }
    game::ResetAllSingletons();
    game::RefDataMgr::ClearAll();
    tf::Prefs().Close();
    tf::PrefabLibrary::Instance().ClearCache();
    tf::Resources::ClearCache();
    std::filesystem::remove_all(dir);
    tf::SetLogConsoleEnabled(true);
}
BENCHMARK(BM_StationTimersTick);
