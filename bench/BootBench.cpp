/*
 * Times game sessions from construction until Main is reached, plus one step there. Between
 * iterations it clears the process-wide singletons, tables, preferences and caches with the timer
 * paused, so the next session has to load them again.
 */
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

// Headless boot, from nothing to the first frame in state Main: save store, engine, the design
// tables and every manager. The budget is 150 ms.
static void BM_BootToFirstPlayingFrame(benchmark::State& state) {
    tf::SetLogConsoleEnabled(false);
    const auto dir = std::filesystem::temp_directory_path() /
                     ("timberflow-bench-boot-" + std::to_string(::getpid()));
    int frames = 0;
    for (auto _ : state) {
        {
            game::LaunchOptions options;
            options.saveDir = dir;
            game::GameSession session(options);
            frames = 0;
            // The cap ends the wait after 1000 steps, about 16.7 simulated seconds, if Main is not
            // reached.
            while (game::GameStateMgr::Instance().curState != game::GameState::Main &&
                   frames < 1000) {
                session.Step(1.0 / 60.0);
                ++frames;
            }
            session.Step(1.0 / 60.0);
        }
        // The session was destroyed at the brace above, so its destructor is timed and has
        // finished before the singletons are reset.
        state.PauseTiming();
        game::ResetAllSingletons();
        game::RefDataMgr::ClearAll();
        tf::Prefs().Close();
        tf::PrefabLibrary::Instance().ClearCache();
        tf::Resources::ClearCache();
        state.ResumeTiming();
    }
    // Holds the last iteration's count, without the extra step made after the loop.
    state.counters["frames"] = frames;
    std::filesystem::remove_all(dir);
    tf::SetLogConsoleEnabled(true);
}
BENCHMARK(BM_BootToFirstPlayingFrame)->Unit(benchmark::kMillisecond);
