#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "AllocationCounter.h"
#include "bench/FullWorldSave.h"
#include "engine/core/Log.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/resources/Resources.h"
#include "game/boot/GameSession.h"
#include "game/boot/GameStateMgr.h"
#include "game/core/Singleton.h"
#include "game/data/RefDataMgr.h"

// One headless frame of a fully built world (stations, river, vehicles, belts, the camera and
// the world view; no renderer): the game-logic budget is 0.5 ms and nothing allocates once warm.
static void BM_FullWorldFrame(benchmark::State& state) {
    tf::SetLogConsoleEnabled(false);
    const int world = static_cast<int>(state.range(0));
    const auto dir = std::filesystem::temp_directory_path() /
                     ("timberflow-bench-world-" + std::to_string(::getpid()));
    tf::bench::WriteFullWorldSave(dir, world);
    {
        game::LaunchOptions options;
        options.saveDir = dir;
        game::GameSession session(options);
        for (int frames = 0;
             game::GameStateMgr::Instance().curState != game::GameState::Main && frames < 1000;
             ++frames) {
            session.Step(1.0 / 60.0);
        }
        // Three minutes of play: the river, the piles and the belts fill (the belts take the
        // longest: their products stop being new objects only after about two minutes).
        for (int i = 0; i < 3 * 60 * 60; ++i) {
            session.Step(1.0 / 60.0);
        }
        const std::uint64_t before = tf::bench::AllocationCount();
        std::int64_t frames = 0;
        {
            const tf::bench::AllocationWatch watch;
            for (auto _ : state) {
                session.Step(1.0 / 60.0);
                ++frames;
            }
        }
        state.counters["allocs/frame"] =
            static_cast<double>(tf::bench::AllocationCount() - before) /
            static_cast<double>(frames);
    }
    game::ResetAllSingletons();
    game::RefDataMgr::ClearAll();
    tf::Prefs().Close();
    tf::PrefabLibrary::Instance().ClearCache();
    tf::Resources::ClearCache();
    std::filesystem::remove_all(dir);
    tf::SetLogConsoleEnabled(true);
}
BENCHMARK(BM_FullWorldFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
