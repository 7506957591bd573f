#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <glm/geometric.hpp>

#include "bench/AllocationCounter.h"
#include "bench/FullWorldSave.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "game/boot/GameSession.h"
#include "game/boot/GameStateMgr.h"
#include "game/core/Singleton.h"
#include "game/core/ToolMgr.h"
#include "game/data/RefDataMgr.h"
#include "game/world/river/WaterWood.h"
#include "game/world/river/WoodManager.h"

// The river's fixed step on the real world: world W booted headless from a full-world save (all
// ten stations at level 25), its scene's real colliders (lane walls, end booms, triggers), and
// N logs spread over the three lanes. One step is what the fixed-step tick costs the river: the
// wood manager pushes every log, then the physics world steps. Between steps, untimed, the
// tweens run (a log the river limit chose shrinks away and is freed), rested logs go back to
// the head of their lane and freed ones are thrown in again, so the river keeps flowing at N.
namespace {

std::atomic<std::uint64_t> g_bulletAllocations{0};
void* CountedAlloc(std::size_t size) {
    g_bulletAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void CountedFree(void* p) {
    std::free(p);
}

constexpr game::FloorChildType kLanes[] = {
    game::FloorChildType::Axe, game::FloorChildType::Chainsaws, game::FloorChildType::Gear};

float Length(std::span<const glm::vec3> pts) {
    float l = 0.0f;
    for (std::size_t i = 1; i < pts.size(); ++i) {
        l += glm::distance(pts[i - 1], pts[i]);
    }
    return l;
}

glm::vec3 At(std::span<const glm::vec3> pts, float d) {
    for (std::size_t i = 1; i < pts.size(); ++i) {
        const float seg = glm::distance(pts[i - 1], pts[i]);
        if (d <= seg) {
            return pts[i - 1] + (pts[i] - pts[i - 1]) * (seg > 0.0f ? d / seg : 0.0f);
        }
        d -= seg;
    }
    return pts.back();
}

// Logs spread along the lanes in proportion to their length, up to three abreast.
void Spawn(int count) {
    game::WoodManager& woods = game::WoodManager::Instance();
    float total = 0.0f;
    for (auto lane : kLanes) {
        total += Length(woods.GetLanePoints(lane));
    }
    int made = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        const auto pts = woods.GetLanePoints(kLanes[k]);
        const float length = Length(pts);
        const int n = k == 2 ? count - made : static_cast<int>(count * length / total + 0.5f);
        for (int i = 0; i < n; ++i) {
            const float d = 4.0f + (length - 12.0f) * static_cast<float>(i / 3) /
                                       static_cast<float>(std::max(1, n / 3));
            glm::vec3 p = At(pts, d);
            p.z += static_cast<float>(i % 3 - 1) * 1.6f;
            p.y = 0.6f;
            if (game::WaterWood* w = woods.CreactNotPathWood(p, nullptr)) {
                w->SetData(p, kLanes[k], woods.GetLanePoints(kLanes[k]), false);
            }
        }
        made += n;
    }
}

glm::vec3 LaneHead(std::span<const glm::vec3> pts) {
    glm::vec3 p = At(pts, game::ToolMgr::Instance().Range(2.0f, 10.0f));
    p.y = 0.8f;
    p.z += game::ToolMgr::Instance().Range(-1.5f, 1.5f);
    return p;
}

// Every tenth step one rested log goes back to its lane's head, as the yards keep throwing
// logs in (five a second, more than three busy yards throw); a log the river limit freed is
// thrown in again at once.
void Respawn(int step, std::size_t count) {
    game::WoodManager& woods = game::WoodManager::Instance();
    game::ToolMgr& tools = game::ToolMgr::Instance();
    if (woods.ActiveWoods().size() < count) {
        const auto lane = kLanes[tools.RangeWithMax(0, 2)];
        const auto pts = woods.GetLanePoints(lane);
        const glm::vec3 p = LaneHead(pts);
        if (game::WaterWood* w = woods.CreactNotPathWood(p, nullptr)) {
            w->SetData(p, lane, pts, false);
        }
    }
    if (step % 10 != 0) {
        return;
    }
    for (game::WaterWood* w : woods.ActiveWoods()) {
        if (w->State() == game::WoodState::Idle && w->IsMoveEnd) {
            const auto pts = woods.GetLanePoints(w->ChildType);
            w->SetData(LaneHead(pts), w->ChildType, pts, false);
            return;
        }
    }
}

// Between timed steps: the frame's tweens and the river's upkeep.
void BetweenSteps(int step, std::size_t count) {
    tf::Engine::Current()->tweens().Update(0.02f, 0.02f);
    Respawn(step, count);
}

void BM_RiverFixedStep(benchmark::State& state) {
    tf::SetLogConsoleEnabled(false);
    btAlignedAllocSetCustom(CountedAlloc, CountedFree);
    const auto dir = std::filesystem::temp_directory_path() /
                     fmt::format("timberflow-bench-river-{}", ::getpid());
    std::filesystem::remove_all(dir);
    tf::bench::WriteFullWorldSave(dir, static_cast<int>(state.range(0)));
    const auto count = static_cast<std::size_t>(state.range(1));
    game::LaunchOptions options;
    options.saveDir = dir;
    options.seed = 3;
    {
        game::GameSession session(options);
        for (int i = 0; i < 600 && game::GameStateMgr::Instance().curState != game::GameState::Main;
             ++i) {
            session.Step(1.0 / 60.0);
        }
        session.Step(1.0 / 60.0);
        tf::PhysicsWorld& world = tf::Engine::Current()->physics();
        game::WoodManager& woods = game::WoodManager::Instance();
        woods.ClearAllWoods();
        Spawn(static_cast<int>(count));
        for (int i = 0; i < 3000; ++i) {
            woods.FixedUpdateWoods(1.0f);
            world.Step(0.02f);
            BetweenSteps(i, count);
        }
        std::uint64_t heap = 0;
        std::uint64_t bullet = 0;
        double worst = 0.0;
        std::int64_t steps = 0;
        for (auto _ : state) {
            const std::uint64_t h0 = tf::bench::AllocationCount();
            const std::uint64_t b0 = g_bulletAllocations.load();
            const auto start = std::chrono::steady_clock::now();
            woods.FixedUpdateWoods(1.0f);
            world.Step(0.02f);
            const double s =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            heap += tf::bench::AllocationCount() - h0;
            bullet += g_bulletAllocations.load() - b0;
            state.SetIterationTime(s);
            worst = std::max(worst, s * 1000.0);
            ++steps;
            BetweenSteps(static_cast<int>(steps), count);
        }
        const double n = static_cast<double>(std::max<std::int64_t>(steps, 1));
        int floating = 0;
        for (const game::WaterWood* w : woods.ActiveWoods()) {
            floating += w->State() == game::WoodState::InWater ? 1 : 0;
        }
        state.counters["logs"] = static_cast<double>(woods.ActiveWoods().size());
        state.counters["floating"] = floating;
        state.counters["bodies"] = world.colliderCount();
        state.counters["worst_step_ms"] = worst;
        state.counters["heap_allocs_per_step"] = static_cast<double>(heap) / n;
        state.counters["bullet_allocs_per_step"] = static_cast<double>(bullet) / n;
    }
    btAlignedAllocSetCustom(nullptr, nullptr);  // back to Bullet's own allocator
    game::ResetAllSingletons();
    game::RefDataMgr::ClearAll();
    tf::Prefs().Close();
    tf::PrefabLibrary::Instance().ClearCache();
    tf::Resources::ClearCache();
    std::filesystem::remove_all(dir);
    tf::SetLogConsoleEnabled(true);
}

}  // namespace

BENCHMARK(BM_RiverFixedStep)
    ->ArgNames({"world", "logs"})
    ->Args({1, 105})
    ->Args({1, 300})
    ->Args({2, 105})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
