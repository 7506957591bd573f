#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "bench/AllocationCounter.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "game/boot/BootOrder.h"
#include "game/boot/GameSession.h"
#include "game/boot/GameStateMgr.h"
#include "game/core/Singleton.h"
#include "game/data/RefDataMgr.h"
#include "game/economy/BaseAdBoostInfo.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"
#include "game/world/production/LineProducts.h"
#include "game/world/production/LineProductsManager.h"
#include "game/world/river/WoodManager.h"
#include "game/world/stackyard/StackWoodView.h"
#include "game/world/stations/FloorViewMgr.h"
#include "game/world/stations/crane/FloorGantrycraneView.h"
#include "game/world/stations/crane/FloorWoodStack.h"
#include "game/world/transport/VehicleManager.h"
#include "game/world/view/WorldView.h"
#include "game/world/view/WorldViewMgr.h"

namespace {

// A fully built world: every station at level 25, five vehicles of the largest load, the stacks
// and the storage house full, so that every mover has work.
void WriteFullWorld(const std::filesystem::path& dir, int world) {
    nlohmann::json ints = {{"SaveCurrentScene", world},
                           {"TutorialProgressName", 16},
                           {"SaveWoodCarCount_" + std::to_string(world), 5},
                           {"SaveWoodCarLoad_" + std::to_string(world), 13},
                           {"SaveSubHomeWoodCount_" + std::to_string(world), 100000}};
    nlohmann::json strings = {{"Gold", "1000"}, {"Diamond", "0"}};
    for (int w = 1; w <= world; ++w) {
        for (int f = 1; f <= 10; ++f) {
            const std::string key = std::to_string(w) + "_" + std::to_string(f) + "_SaveFloor";
            ints[key + "Level"] = 25;
            strings[key + "State"] = "Unlock";
        }
    }
    for (int i = 0; i < 4; ++i) {
        ints["SaveStackWoodCount_" + std::to_string(world) + "_" + std::to_string(i)] = 6;
    }
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "prefs.json") << nlohmann::json{{"format", "timberflow-prefs"},
                                                        {"version", 1},
                                                        {"ints", ints},
                                                        {"floats", nlohmann::json::object()},
                                                        {"strings", strings}};
}

// Without the physics step the river's logs stand still, so the cranes' piles are kept stocked
// by hand: the vehicles always have wood to carry.
void StockPiles() {
    for (int i = 0; i < 3; ++i) {
        game::FloorGantrycraneView* crane = game::FloorViewMgr::Instance().GetIdGantrycraneFloor(i);
        game::FloorWoodStack* pile = crane != nullptr ? crane->WoodStack() : nullptr;
        if (pile != nullptr && pile->WoodCount() < 20) {
            pile->AddWood(1);
        }
    }
}

constexpr double kFrame = 1.0 / 60.0;

std::size_t RiverLogs() {
    const game::WoodManager& woods = game::WoodManager::Instance();
    return woods.ActiveWoods().size() + woods.InactiveWoods().size();
}

// What the game drives after its ticks each frame: the tweens and animators (coin labels finish
// on their animation) and the routines, on a clock that moves, so effects that wait for their
// end are given back to their pools as in play.
void RunDriven(tf::Engine& engine) {
    tf::TimeState& time = tf::Time::Mutable();
    time.time += kFrame;
    time.unscaledTime += kFrame;
    engine.tweens().Update(static_cast<float>(kFrame), static_cast<float>(kFrame));
    tf::Animator::UpdateAll(static_cast<float>(kFrame), static_cast<float>(kFrame));
    engine.routines().Tick(time.time, time.unscaledTime);
}

// Allocations of the measured frames, by tick row: the main frame's rows in order, then the
// fixed step's, then what the game drives. A fixed table, so counting allocates nothing.
struct RowAllocations {
    static constexpr std::size_t kRows = 32;
    std::array<std::uint64_t, kRows> count{};
    std::array<const char*, kRows> name{};
};

void Counted(RowAllocations& rows, std::size_t row, const char* name, auto&& run) {
    const auto before = tf::bench::AllocationCount();
    run();
    if (row < RowAllocations::kRows) {
        rows.count[row] += tf::bench::AllocationCount() - before;
        rows.name[row] = name;
    }
}

void RunLogicFrame(tf::Engine& engine, RowAllocations& rows) {
    StockPiles();
    game::boot::TickContext context;
    std::size_t row = 0;
    for (const auto& step : game::boot::MainFrameTicks()) {
        Counted(rows, row++, step.name, [&] { step.run(context); });
    }
    for (const auto& step : game::boot::FixedStepTicks()) {
        Counted(rows, row++, step.name, [&] { step.run(context); });
    }
    Counted(rows, row, "driven", [&] { RunDriven(engine); });
}

// The game logic of one frame of a busy world (every tick of the main loop and the fixed-step
// tick, with the tweens, animators and routines it drives, without the physics step), after the
// whole frame for comparison. The allocations of the logic frames are also shown by tick row.
void BM_TransportWorldLogic(benchmark::State& state) {
    tf::SetLogConsoleEnabled(false);
    const int world = static_cast<int>(state.range(0));
    const auto dir = std::filesystem::temp_directory_path() /
                     ("timberflow-bench-world-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    WriteFullWorld(dir, world);
    {
        game::LaunchOptions options;
        options.saveDir = dir;
        game::GameSession session(options);
        for (int i = 0;
             i < 1000 && game::GameStateMgr::Instance().curState != game::GameState::Main; ++i) {
            session.Step(1.0 / 60.0);
        }
        game::WorldInfo* info = game::WorldMgr::Instance().GetCurrentInfo();
        for (auto& slot : info->adBoostList) {
            slot->AddAdTime();
        }
        info->magicTime = 1e6f;
        for (int i = 0; i < 60 * 60; ++i) {  // a minute of play: every mover busy, pools warm
            session.Step(1.0 / 60.0);
        }
        // The whole frame (physics, tweens, animators and the scene's components included).
        const auto start = std::chrono::steady_clock::now();
        const auto allocs = tf::bench::AllocationCount();
        constexpr int kFull = 600;
        for (int i = 0; i < kFull; ++i) {
            session.Step(1.0 / 60.0);
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        state.counters["full_frame_ms"] = ms / kFull;
        state.counters["full_frame_allocs"] =
            static_cast<double>(tf::bench::AllocationCount() - allocs) / kFull;
        tf::Engine& engine = session.engine();
        tf::TimeState& time = tf::Time::Mutable();
        time.deltaTime = kFrame;
        // Without the physics step no crane takes a log out of the river, so the river fills up to
        // its limit; from then on each new log replaces the oldest, as in play. Warm the logic
        // loop until no new log has been made for a minute (at most an hour of play).
        RowAllocations warmRows;
        std::size_t logs = RiverLogs();
        for (int frame = 0, steady = 0; frame < 60 * 60 * 60 && steady < 60 * 60; ++frame) {
            RunLogicFrame(engine, warmRows);
            steady = RiverLogs() == logs ? steady + 1 : 0;
            logs = RiverLogs();
        }
        const auto before = tf::bench::AllocationCount();
        std::int64_t frames = 0;
        RowAllocations rows;
        {
            const tf::bench::AllocationWatch watch;
            for (auto _ : state) {
                RunLogicFrame(engine, rows);
                ++frames;
            }
        }
        state.counters["allocs_per_frame"] =
            static_cast<double>(tf::bench::AllocationCount() - before) /
            static_cast<double>(frames);
        // Where they come from: the world view's tick (yard, vehicles, belt) always, the other
        // rows when they allocated at all.
        for (std::size_t row = 0; row < RowAllocations::kRows; ++row) {
            const char* name = rows.name[row];
            if (name == nullptr) {
                continue;
            }
            const bool world = std::string_view(name) == "WorldViewMgr.Update";
            if (world || rows.count[row] > 0) {
                state.counters[world ? std::string("allocs_world_view")
                                     : "allocs_" + std::string(name)] =
                    static_cast<double>(rows.count[row]) / static_cast<double>(frames);
            }
        }
        game::WorldView* view = game::WorldViewMgr::Instance().GetCurBattleView();
        int riding = 0;
        for (const auto& p : view->Products()->Products()) {
            riding += p->State() == game::LineProducts::ProductState::Use ? 1 : 0;
        }
        state.counters["products"] = riding;
        state.counters["river_logs"] = static_cast<double>(RiverLogs());
        state.counters["finished"] = view->Products()->FinishedProducts();
        state.counters["logs_loaded"] = view->Vehicles()->LoadedFromStation(0) +
                                        view->Vehicles()->LoadedFromStation(1) +
                                        view->Vehicles()->LoadedFromStation(2);
    }
    game::ResetAllSingletons();
    game::RefDataMgr::ClearAll();
    tf::Prefs().Close();
    tf::PrefabLibrary::Instance().ClearCache();
    tf::Resources::ClearCache();
    std::filesystem::remove_all(dir);
    tf::SetLogConsoleEnabled(true);
}

}  // namespace

BENCHMARK(BM_TransportWorldLogic)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);
