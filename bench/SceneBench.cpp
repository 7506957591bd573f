#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"

namespace {

// A typical game behaviour: moves its object a little every frame.
struct Drifter : tf::Component {
    float phase = 0.0f;
    void Update() override {
        phase += tf::Time::deltaTime();
        transform().SetLocalPosition({phase, 0.0f, 0.0f});
    }
};

tf::Routine Ticker(int* counter) {
    for (;;) {
        ++*counter;
        co_await tf::WaitForSeconds{0.1};
    }
}

}  // namespace

// A world-sized scene: 3,000 objects in 30 groups, a third with a per-frame behaviour, 200
// routines and 300 tweens. One engine frame (fixed steps, ticks, routines, tweens, layout,
// deferred destroys) without any game logic or physics: the engine's own overhead.
static void BM_EngineFrame(benchmark::State& state) {
    tf::SetLogConsoleEnabled(false);
    tf::Engine engine;
    int ticks = 0;
    for (int g = 0; g < 30; ++g) {
        auto* group = tf::GameObject::Create("Group");
        for (int i = 0; i < 100; ++i) {
            auto* go = tf::GameObject::Create("Item", group);
            if (i % 3 == 0) {
                go->AddComponent<Drifter>();
            }
            if (i % 15 == 0) {
                go->AddComponent<tf::Component>()->StartCoroutine(Ticker(&ticks));
            }
            if (i % 10 == 0) {
                tf::DOScale(go->transform(), 2.0f, 1.0f).SetLoops(-1, tf::LoopType::Yoyo);
            }
        }
    }
    for (int i = 0; i < 120; ++i) {
        engine.Step(1.0 / 60.0);
    }
    const auto before = tf::bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        engine.Step(1.0 / 60.0);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(tf::bench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["objects"] = engine.scene().ObjectCount();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

namespace {
// A component that never ticks: data and lifecycle only, like most of a world's pieces.
struct Marker : tf::Component {
    int id = 0;
    void Awake() override { id = 1; }
};
}  // namespace

// 10,000 objects in 100 groups, of which `range(0)` have a per-frame behaviour; every other one
// has a component that needs no tick. The frame's cost follows the objects that tick.
static void BM_SceneTicks(benchmark::State& state) {
    tf::SetLogConsoleEnabled(false);
    tf::Engine engine;
    const int ticking = static_cast<int>(state.range(0));
    constexpr int kObjects = 10000;
    const int every = kObjects / ticking;
    for (int g = 0; g < 100; ++g) {
        auto* group = tf::GameObject::Create("Group");
        for (int i = 0; i < 100; ++i) {
            auto* go = tf::GameObject::Create("Item", group);
            if ((g * 100 + i) % every == 0) {
                go->AddComponent<Drifter>();
            } else {
                go->AddComponent<Marker>();
            }
        }
    }
    for (int i = 0; i < 120; ++i) {
        engine.Step(1.0 / 60.0);
    }
    const auto before = tf::bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        engine.Step(1.0 / 60.0);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(tf::bench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["ticking"] = static_cast<double>(engine.scene().TickingCount(tf::Tick::Update));
}
BENCHMARK(BM_SceneTicks)->Arg(500)->Arg(10000)->Unit(benchmark::kMicrosecond);
