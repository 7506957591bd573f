#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

// A river of floating logs as the water wood drives it: every fixed step each log gets its
// velocity set, the world steps, trucks cast 20 rays and cranes make 5 overlap queries.
// Reports the cost of one such step, its worst case, and heap allocations per step once warm
// (both the C++ heap and Bullet's own allocator, which does not go through operator new).
namespace {

std::atomic<std::uint64_t> g_bulletAllocations{0};

void* CountedAlloc(std::size_t size) {
    g_bulletAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}

void CountedFree(void* p) {
    std::free(p);
}

// Installed before any Bullet object exists; the allocations stay plain malloc and free.
const bool g_bulletHooked = [] {
    btAlignedAllocSetCustom(CountedAlloc, CountedFree);
    return true;
}();

constexpr int kLanes = 3;
constexpr float kLaneLength = 200.0f;
constexpr float kLaneWidth = 8.0f;

struct River {
    std::vector<tf::GameObject*> logs;
    std::vector<tf::Rigidbody*> bodies;
};

River BuildRiver(int logCount) {
    const int woodLayer = 8;
    const int wallLayer = 9;
    tf::Layers::Define(woodLayer, "WatetWood");
    tf::Layers::Define(wallLayer, "Wall");
    River river;
    for (int lane = 0; lane < kLanes; ++lane) {
        const float z = static_cast<float>(lane) * (kLaneWidth + 2.0f);
        auto* bed = tf::GameObject::Create("Bed");
        bed->transform().SetPosition({-kLaneLength * 0.5f, -1.0f, z});
        bed->AddComponent<tf::BoxCollider>(glm::vec3(kLaneLength + 20.0f, 1.0f, kLaneWidth));
        for (float side : {-1.0f, 1.0f}) {
            auto* wall = tf::GameObject::Create("Wall");
            wall->SetLayer(wallLayer);
            wall->transform().SetPosition(
                {-kLaneLength * 0.5f, 0.5f, z + side * kLaneWidth * 0.5f});
            wall->AddComponent<tf::BoxCollider>(glm::vec3(kLaneLength + 20.0f, 3.0f, 0.5f));
        }
        auto* end = tf::GameObject::Create("EndTrigger");
        end->SetTag("EndTrigger");
        end->transform().SetPosition({-kLaneLength + 10.0f, 0.0f, z});
        end->AddComponent<tf::BoxCollider>(glm::vec3(20.0f, 4.0f, kLaneWidth))->SetIsTrigger(true);
    }
    const int perLane = (logCount + kLanes - 1) / kLanes;
    for (int i = 0; i < logCount; ++i) {
        const int lane = i % kLanes;
        const int slot = i / kLanes;
        auto* log = tf::GameObject::Create("WaterWood");
        log->SetLayer(woodLayer);
        log->transform().SetPosition(
            {-kLaneLength * static_cast<float>(slot) / static_cast<float>(perLane), 0.0f,
             static_cast<float>(lane) * (kLaneWidth + 2.0f) + static_cast<float>(slot % 3) - 1.0f});
        log->AddComponent<tf::CapsuleCollider>(0.5f, 3.0f, 2);
        auto* rb = log->AddComponent<tf::Rigidbody>();
        rb->SetFreezeRotation(true);
        rb->SetDrag(0.5f);
        river.logs.push_back(log);
        river.bodies.push_back(rb);
    }
    return river;
}

void DriveLogs(River& river) {
    for (std::size_t i = 0; i < river.logs.size(); ++i) {
        tf::Transform& t = river.logs[i]->transform();
        const glm::vec3 p = t.position();
        if (p.x < -kLaneLength) {
            // Back to the top of the lane, as the pool hands a log out again.
            t.SetPosition({0.0f, 0.0f, p.z});
            continue;
        }
        const glm::vec3 v = river.bodies[i]->velocity();
        river.bodies[i]->SetVelocity({-10.0f, v.y, 0.0f});
    }
}

void Queries(tf::PhysicsWorld& world, std::vector<tf::Collider*>& found, int& hits) {
    const std::uint32_t cars = 1u << 10;
    const std::uint32_t wood = 1u << 8;
    tf::RaycastHit hit;
    for (int r = 0; r < 20; ++r) {
        const float x = -10.0f * static_cast<float>(r);
        // Trucks look ahead on their layer; half the rays also test the logs.
        hits += world.Raycast({x, 0.0f, -5.0f}, {0.0f, 0.0f, 1.0f}, hit, 50.0f,
                              r % 2 == 0 ? cars : wood)
                    ? 1
                    : 0;
    }
    for (int q = 0; q < 5; ++q) {
        hits += world.OverlapSphere({-kLaneLength + 5.0f, 0.0f, static_cast<float>(q % 3) * 10.0f},
                                    16.0f, found, wood);
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    tf::SetLogConsoleEnabled(false);
    benchmark::DoNotOptimize(g_bulletHooked);
    tf::Engine engine;
    tf::PhysicsWorld& world = engine.physics();
    River river = BuildRiver(static_cast<int>(state.range(0)));
    std::vector<tf::Collider*> found;
    found.reserve(512);
    int hits = 0;
    // Warm up: let the pairs, manifolds and pools reach their working size.
    for (int i = 0; i < 500; ++i) {
        DriveLogs(river);
        world.Step(0.02f);
        Queries(world, found, hits);
    }
    const std::uint64_t heapBefore = tf::bench::AllocationCount();
    const std::uint64_t bulletBefore = g_bulletAllocations.load();
    double worst = 0.0;
    std::int64_t steps = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        DriveLogs(river);
        world.Step(0.02f);
        Queries(world, found, hits);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        worst = std::max(worst, ms);
        ++steps;
    }
    benchmark::DoNotOptimize(hits);
    const double n = static_cast<double>(std::max<std::int64_t>(steps, 1));
    state.counters["heap_allocs_per_step"] =
        static_cast<double>(tf::bench::AllocationCount() - heapBefore) / n;
    state.counters["bullet_allocs_per_step"] =
        static_cast<double>(g_bulletAllocations.load() - bulletBefore) / n;
    state.counters["worst_step_ms"] = worst;
    state.counters["bodies"] = static_cast<double>(world.colliderCount());
    tf::Layers::ResetToDefaults();
}

}  // namespace

BENCHMARK(BM_PhysicsStep)->Arg(105)->Arg(300)->Unit(benchmark::kMillisecond);
