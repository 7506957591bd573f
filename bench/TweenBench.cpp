/*
 * Fills an engine with endlessly looping tweens and times the tween manager's update alone, not a
 * whole engine step. Each tween drives its own target, either a new object's transform or one
 * float in a local vector. The allocation counter is read after the warm-up and again after the
 * timed loop, and the difference is divided by the frames run.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

// 5,000 running tweens of the kinds the game uses (moves, scales, rotations, paths, values),
// each looping so that the set stays full. Reports the tween update cost per frame and the heap
// allocations per frame once warm.
static void BM_TweenFrame(benchmark::State& state) {
    tf::SetLogConsoleEnabled(false);
    tf::Engine engine;
    const int count = static_cast<int>(state.range(0));
    // Sized once up front because the value tweens keep raw pointers to its elements; growing it
    // later could leave them dangling.
    std::vector<float> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto* go = tf::GameObject::Create("T");
        tf::Transform& t = go->transform();
        // The remainder deals the five kinds out evenly: a count of 5000 gives 1000 of each.
        switch (i % 5) {
            case 0:
                // Targets and durations vary with the index: i = 10 moves to z = 10 over 1.3
                // seconds.
                tf::DOMove(t, {10, 0, static_cast<float>(i % 50)}, 1.0f + (i % 7) * 0.1f)
                    .SetLoops(-1, tf::LoopType::Yoyo);
                break;
            case 1:
                tf::DOScale(t, 2.0f, 0.7f)
                    .SetLoops(-1, tf::LoopType::Yoyo)
                    .SetEase(tf::Ease::OutBack);
                break;
            case 2:
                tf::DORotate(t, {0, 180, 0}, 2.0f).SetLoops(-1);
                break;
            case 3:
                tf::DOPath(t, {{5, 0, 0}, {5, 0, 5}, {0, 0, 5}}, 3.0f,
                           {tf::PathType::CatmullRom, 10, false, 0.01f})
                    .SetLoops(-1, tf::LoopType::Yoyo);
                break;
            default: {
                float* v = &values[static_cast<std::size_t>(i)];
                tf::DOValue([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f)
                    .SetLoops(-1, tf::LoopType::Yoyo);
                break;
            }
        }
    }
    for (int i = 0; i < 120; ++i) {
        engine.tweens().Update(1.0f / 60.0f, 1.0f / 60.0f);  // warm up: every tween started
    }
    const auto before = tf::bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        engine.tweens().Update(1.0f / 60.0f, 1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(tf::bench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["tweens"] = engine.tweens().ActiveCount();
}
BENCHMARK(BM_TweenFrame)->Arg(5000)->Unit(benchmark::kMillisecond);
