#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "bench/FullWorldSave.h"
#include "engine/core/Log.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiSystem.h"
#include "game/boot/GameSession.h"
#include "game/boot/GameStateMgr.h"
#include "game/core/Singleton.h"
#include "game/data/RefDataMgr.h"

// The interface's layout pass alone, on the main screen of a fully built world (the HUD, the
// station badges and buttons over the world) in a frame where nothing in the interface moved.
static void BM_MainScreenLayout(benchmark::State& state) {
    tf::SetLogConsoleEnabled(false);
    const auto dir = std::filesystem::temp_directory_path() /
                     ("timberflow-bench-layout-" + std::to_string(::getpid()));
    tf::bench::WriteFullWorldSave(dir, 1);
    {
        game::LaunchOptions options;
        options.saveDir = dir;
        game::GameSession session(options);
        for (int frames = 0;
             game::GameStateMgr::Instance().curState != game::GameState::Main && frames < 1000;
             ++frames) {
            session.Step(1.0 / 60.0);
        }
        for (int i = 0; i < 120; ++i) {
            session.Step(1.0 / 60.0);
        }
        tf::UiSystem* ui = tf::UiSystem::Current();
        for (auto _ : state) {
            ui->UpdateLayout();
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
BENCHMARK(BM_MainScreenLayout)->Unit(benchmark::kMicrosecond);
