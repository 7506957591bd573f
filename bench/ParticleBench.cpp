#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/scene/GameObject.h"

// A busy world's effects: 50 looping emitters of about 40 live particles each (half in world
// space on moving objects, with lifetime curves) and 20 trails on objects flying in circles.
// One frame is the engine's step (each component's LateUpdate simulates it) plus reading every
// effect's vertices as the renderer would. Reports the cost per frame and the heap allocations
// per frame once warm (must be 0).
static void BM_ParticleFrame(benchmark::State& state) {
    tf::SetLogConsoleEnabled(false);
    tf::Engine engine;
    std::vector<tf::ParticleSystem*> systems;
    std::vector<tf::GameObject*> movers;
    for (int i = 0; i < 50; ++i) {
        auto* go = tf::GameObject::Create("FX");
        go->SetActive(false);
        auto* ps = go->AddComponent<tf::ParticleSystem>();
        ps->maxParticles = 64;
        ps->rateOverTime = 20.0f;
        ps->startLifetime = tf::FloatRange(1.6f, 2.4f);
        ps->startSpeed = tf::FloatRange(1.0f, 3.0f);
        ps->startSize = tf::FloatRange(0.5f, 1.0f);
        ps->rotationSpeed = tf::FloatRange(-90.0f, 90.0f);
        ps->gravityModifier = -0.1f;
        ps->damping = 1.0f;
        ps->shape.type = tf::ParticleShapeType::Sphere;
        ps->simulationSpace = i % 2 == 0 ? tf::SimulationSpace::World : tf::SimulationSpace::Local;
        ps->colorOverLifetime.keys = {{0.0f, glm::vec4(1, 1, 1, 0)},
                                      {0.2f, glm::vec4(1, 1, 1, 0.8f)},
                                      {1.0f, glm::vec4(0.6f, 0.6f, 0.6f, 0.0f)}};
        ps->sizeOverLifetime.keys = {{0.0f, 0.6f}, {1.0f, 1.8f}};
        go->transform().SetPosition(
            {static_cast<float>(i % 10) * 15.0f, 0.0f, static_cast<float>(i / 10) * 15.0f});
        go->SetActive(true);
        systems.push_back(ps);
        movers.push_back(go);
    }
    std::vector<tf::TrailRenderer*> trails;
    for (int i = 0; i < 20; ++i) {
        auto* go = tf::GameObject::Create("FX_Trail");
        go->SetActive(false);
        auto* trail = go->AddComponent<tf::TrailRenderer>();
        trail->time = 0.4f;
        trail->minVertexDistance = 0.3f;
        go->SetActive(true);
        trails.push_back(trail);
        movers.push_back(go);
    }
    double t = 0.0;
    const auto frame = [&] {
        t += 1.0 / 60.0;
        for (std::size_t i = 0; i < movers.size(); ++i) {
            const double a = t * 2.0 + static_cast<double>(i);
            const glm::vec3 base{static_cast<float>(i % 10) * 15.0f, 0.0f,
                                 static_cast<float>(i / 10) * 15.0f};
            movers[i]->transform().SetPosition(
                base + glm::vec3(std::cos(a) * 6.0, 2.0, std::sin(a) * 6.0));
        }
        engine.Step(1.0 / 60.0);
        std::size_t drawn = 0;
        for (const tf::ParticleSystem* ps : systems) {
            drawn += ps->vertices().size();
        }
        for (const tf::TrailRenderer* trail : trails) {
            drawn += trail->vertices().size();
        }
        benchmark::DoNotOptimize(drawn);
    };
    for (int i = 0; i < 240; ++i) {
        frame();  // warm up: every emitter full, every trail at its length
    }
    const auto before = tf::bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(tf::bench::AllocationCount() - before) / static_cast<double>(frames);
    int live = 0;
    for (const tf::ParticleSystem* ps : systems) {
        live += ps->particleCount();
    }
    state.counters["particles"] = live;
    int points = 0;
    for (const tf::TrailRenderer* trail : trails) {
        points += trail->pointCount();
    }
    state.counters["trail_points"] = points;
}
BENCHMARK(BM_ParticleFrame)->Unit(benchmark::kMicrosecond);
