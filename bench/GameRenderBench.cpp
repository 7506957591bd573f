/*
 * Boots the game on a prepared save, plays it until the world is full, then measures how long the
 * world and UI renderers take to prepare a frame. Each frame steps the session, finds the camera,
 * prepares both renderers and then draws both, with a clock reading between the two halves. Only
 * the first half becomes the benchmark's time; the second is reported as a counter. Allocations
 * are counted over both.
 */
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/FullWorldSave.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "game/boot/GameSession.h"
#include "game/boot/GameStateMgr.h"
#include "game/core/Singleton.h"
#include "game/data/RefDataMgr.h"
#include "platform/render/RenderCamera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/TextStack.h"
#include "platform/render/UiRenderer.h"
#include "platform/window/SdlWindow.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The real game's fully built world with its HUD, drawn as the window draws it. The measured
// time is the renderers' own CPU work (scene walk, culling, batching, UI geometry); the
// driver's part (submitting and rasterising) is the submit_ms counter. Budgets: 1.5 ms of our
// own work and at most 60 draw calls.
void BM_RenderGameWorld(benchmark::State& state) {
    tf::SetLogConsoleEnabled(false);
    // The final 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto window = tf::platform::SdlWindow::Open({});
    if (!window) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    const int worldIndex = static_cast<int>(state.range(0));
    const auto dir = std::filesystem::temp_directory_path() /
                     ("timberflow-bench-render-" + std::to_string(::getpid()));
    // The save has to be on disk before the session below is constructed with this directory.
    tf::bench::WriteFullWorldSave(dir, worldIndex);
    {
        tf::platform::TextureCache textures;
        tf::platform::SceneRenderer world(textures);
        auto text = tf::platform::TextStack::Create();
        // Without a text stack the UI renderer gets a null atlas and the benchmark still runs.
        tf::platform::UiRenderer ui(textures, text ? &text->atlas() : nullptr);
        const glm::ivec2 size = window->DrawableSize();
        ui.SetModelPass([&](std::span<tf::GameObject* const> roots) {
            constexpr float kDistance = 2000.0f;
            tf::platform::RenderCamera camera;
            // Moves the UI plane at z = 0 to depth 2000, halfway between the near plane at 1 and
            // the far plane at 4000, so models have room in front of and behind it. The projection
            // maps one unit to one pixel, with the origin in a corner.
            camera.view = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.0f, kDistance));
            camera.projection = glm::orthoLH_NO(0.0f, static_cast<float>(size.x), 0.0f,
                                                static_cast<float>(size.y), 1.0f, kDistance * 2.0f);
            camera.position = glm::vec3(size.x * 0.5f, size.y * 0.5f, -kDistance);
            world.RenderModels(*tf::Scene::Current(), roots, camera, size);
        });
        game::LaunchOptions options;
        options.saveDir = dir;
        game::GameSession session(options);
        for (int frames = 0;
             game::GameStateMgr::Instance().curState != game::GameState::Main && frames < 1000;
             ++frames) {
            session.Step(1.0 / 60.0);
        }
        // Three minutes of play, as in the world frame bench: the river, the piles and the belts
        // fill, and what the world shows stops growing.
        for (int i = 0; i < 3 * 60 * 60; ++i) {
            // 10,800 steps at 60 per second, run without drawing.
            session.Step(1.0 / 60.0);
        }
        const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
        double submitMs = 0.0;
        std::uint64_t allocations = 0;
        std::int64_t frames = 0;
        // Runs one frame and returns the seconds spent in the two Prepare calls. Warm-up frames
        // pass false, which leaves the totals and the watch alone.
        const auto frame = [&](bool measured) {
            session.Step(1.0 / 60.0);
            tf::Scene& scene = *tf::Scene::Current();
            const auto camera = tf::platform::FindSceneCamera(scene, aspect);
            const glm::mat4 viewProj = camera.projection * camera.view;
            // Read after the step and the camera search, so their allocations stay out of the
            // count.
            const std::uint64_t before = tf::bench::AllocationCount();
            std::optional<tf::bench::AllocationWatch> watch;
            if (measured) {
                watch.emplace();
            }
            const auto start = Clock::now();
            world.Prepare(scene, camera, size, tf::Time::time());
            ui.Prepare(size, viewProj);
            const auto prepared = Clock::now();
            world.Draw(camera, size);
            ui.Draw(size, viewProj);
            // Waits until the GL commands are complete, so submit_ms includes their execution and
            // no work spills into the next frame's timing.
            glFinish();
            const auto drawn = Clock::now();
            // Ends the watch before the bookkeeping, so that a breakpoint stops only for
            // allocations made while preparing or drawing.
            watch.reset();
            if (measured) {
                allocations += tf::bench::AllocationCount() - before;
                submitMs += Ms(drawn - prepared);
                ++frames;
            }
            return std::chrono::duration<double>(prepared - start).count();
        };
        // Lets the renderers fill their caches and buffers before measuring.
        for (int i = 0; i < 30; ++i) {
            frame(false);
        }
        for (auto _ : state) {
            state.SetIterationTime(frame(true));
        }
        // Draw calls are those of the last frame, while submit_ms and allocs_per_frame are
        // averages over the measured frames.
        state.counters["draw_calls"] = world.stats().drawCalls + ui.drawCalls();
        state.counters["world_draw_calls"] = world.stats().drawCalls;
        state.counters["submit_ms"] = submitMs / static_cast<double>(frames);
        state.counters["allocs_per_frame"] =
            static_cast<double>(allocations) / static_cast<double>(frames);
    }
    // The session and the renderers are gone by this point, so nothing of theirs still uses the
    // singletons, tables and caches cleared here.
    game::ResetAllSingletons();
    game::RefDataMgr::ClearAll();
    tf::Prefs().Close();
    tf::PrefabLibrary::Instance().ClearCache();
    tf::Resources::ClearCache();
    std::filesystem::remove_all(dir);
    tf::SetLogConsoleEnabled(true);
}

}  // namespace

// The argument is the world number, so worlds 1 and 2 are reported separately; manual time makes
// the benchmark use the value given to SetIterationTime.
BENCHMARK(BM_RenderGameWorld)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);
