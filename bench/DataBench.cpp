#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Log.h"
#include "game/core/ToolMgr.h"
#include "game/data/RefDataMgr.h"
#include "game/data/RefUnits.h"

// All sixteen design tables, parsed and built (part of the boot budget of 150 ms).
static void BM_LoadAllTables(benchmark::State& state) {
    tf::SetLogConsoleEnabled(false);
    for (auto _ : state) {
        game::RefDataMgr::ClearAll();
        game::RefDataMgr::Instance().LoadAllNow();
    }
    tf::SetLogConsoleEnabled(true);
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// The amount text of every visible number, every refresh: only its result may allocate, and a
// short result fits the string's own buffer.
static void BM_ACNum(benchmark::State& state) {
    tf::SetLogConsoleEnabled(false);
    if (game::RefUnits::cacheMap.empty()) {
        game::RefDataMgr::Instance().LoadAllNow();
    }
    const game::ToolMgr& tools = game::ToolMgr::Instance();
    double amount = 1.0;
    const std::uint64_t before = tf::bench::AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tools.ACNum(amount));
        amount = amount > 1e300 ? 1.0 : amount * 1.37;
    }
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(tf::bench::AllocationCount() - before),
                           benchmark::Counter::kAvgIterations);
    tf::SetLogConsoleEnabled(true);
}
BENCHMARK(BM_ACNum);
