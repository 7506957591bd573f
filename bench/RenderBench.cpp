/*
 * Builds a synthetic scene straight from engine objects, without the game, and measures the CPU
 * time of rendering it together with a HUD. BuildWorld fills the engine's scene and returns the
 * objects to animate; the benchmark then steps the engine, moves those objects, finds the camera
 * and times the world and UI render calls. Waiting for the GPU work happens after the clock stops.
 * Timings and allocations are gathered only after a warm-up.
 */
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RibbonRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/render/RenderCamera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/TextStack.h"
#include "platform/render/UiRenderer.h"
#include "platform/window/SdlWindow.h"

namespace {

using tf::GameObject;

// A full world: ~3,000 primitives of every shape (a few transparent, 300 of them moving each
// frame like logs and vehicles), river and road ribbons, and a HUD of 40 images and 20 texts.
void BuildWorld(int primitives, std::vector<GameObject*>& movers) {
    const tf::PrimitiveShape shapes[] = {tf::PrimitiveShape::Box, tf::PrimitiveShape::Cylinder,
                                         tf::PrimitiveShape::Cone, tf::PrimitiveShape::Sphere,
                                         tf::PrimitiveShape::Capsule};
    const glm::vec4 palette[] = {{0.47f, 0.71f, 0.33f, 1}, {0.55f, 0.35f, 0.2f, 1},
                                 {0.95f, 0.71f, 0.2f, 1},  {0.85f, 0.3f, 0.24f, 1},
                                 {0.24f, 0.49f, 0.85f, 1}, {0.6f, 0.62f, 0.65f, 1}};
    auto* ground = GameObject::Create("Ground");
    auto* g = ground->AddComponent<tf::MeshRenderer>();
    g->shape = tf::PrimitiveShape::Plane;
    g->size = {400, 1, 400};
    // The grid has side columns and as many rows as needed: 3000 primitives give 54 columns and 56
    // rows, the last one partly filled. Spacing is 1.2, and subtracting side * 0.6 centres the
    // columns roughly on the origin. For i = 100, column 46 and row 1 give x = 22.8 and z = -31.2.
    const int side = static_cast<int>(std::sqrt(static_cast<float>(primitives)));
    for (int i = 0; i < primitives; ++i) {
        auto* go = GameObject::Create("P");
        go->transform().SetLocalPosition({static_cast<float>(i % side) * 1.2f - side * 0.6f, 0.6f,
                                          static_cast<float>(i / side) * 1.2f - side * 0.6f});
        auto* m = go->AddComponent<tf::MeshRenderer>();
        // Five shapes and six colours share no factor, so the 30 combinations all appear before
        // the pattern repeats.
        m->shape = shapes[i % 5];
        m->segments = 8;
        m->size = {0.9f, 1.1f, 0.9f};
        m->material.color = palette[i % 6];
        // With 3000 primitives this picks 50. As 60 is a multiple of 10, they are also among the
        // movers, so their depth order can change between frames.
        if (i % 60 == 0) {
            m->material.color.w = 0.6f;  // a few transparent ones, sorted every frame
        }
        // Multiples of 10 are also multiples of 5, so the movers are all boxes.
        if (i % 10 == 0) {
            movers.push_back(go);
        }
    }
    for (int r = 0; r < 3; ++r) {
        auto* road = GameObject::Create("Road")->AddComponent<tf::RibbonRenderer>();
        // Each road runs from x = -40 to 38 and weaves up to 3 units either side of its own z of
        // -20, 0 or 20. The height of 0.05 keeps it from coinciding with the ground plane.
        for (int k = 0; k < 40; ++k) {
            road->points.push_back(
                {-40.0f + k * 2.0f, 0.05f, -20.0f + r * 20.0f + std::sin(k * 0.3f) * 3});
        }
        road->clipEnd = 0.9f;
    }
    auto* sun = GameObject::Create("Sun");
    sun->AddComponent<tf::Light>();
    sun->transform().SetLocalEulerAngles({50, 170, 0});
    auto* cam = GameObject::Create("Main Camera");
    cam->transform().SetLocalEulerAngles({42.215f, 116.196f, 0});
    // Backs the camera 260 units away along its own view direction, so it looks at the origin. The
    // rotation must be set first, because forward() depends on it.
    cam->transform().SetLocalPosition(-cam->transform().forward() * 260.0f);

    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<tf::Canvas>();
    for (int i = 0; i < 60; ++i) {
        auto* item = GameObject::Create("Item", canvas);
        auto* rt = item->AddComponent<tf::RectTransform>();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetSizeDelta({200, 80});
        // Four columns and fifteen rows: item 5 falls in column 1, row 1, at (380, 210).
        rt->SetAnchoredPosition({120.0f + (i % 4) * 260.0f, 100.0f + (i / 4) * 110.0f});
        // Every third item is a text, which splits the 60 into 20 texts and 40 images.
        if (i % 3 == 2) {
            item->AddComponent<tf::Text>()->SetText("12.5K gold");
        } else {
            auto* img = item->AddComponent<tf::Image>();
            img->SetSprite(i % 2 ? "btn_green" : "panel_item");
            img->type = tf::ImageType::Sliced;
        }
    }
}

void BM_RenderFullWorld(benchmark::State& state) {
    tf::SetLogConsoleEnabled(false);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto window = tf::platform::SdlWindow::Open({});
    if (!window) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    {
        // The engine and the renderers live in this inner block so that they are destroyed while
        // the window is still open. The engine comes first, so it outlives the renderers that draw
        // its scene.
        tf::Engine engine;
        auto text = tf::platform::TextStack::Create();
        tf::platform::TextureCache textures;
        tf::platform::SceneRenderer world(textures);
        tf::platform::UiRenderer ui(textures, text ? &text->atlas() : nullptr);
        std::vector<GameObject*> movers;
        BuildWorld(static_cast<int>(state.range(0)), movers);
        const glm::ivec2 size = window->DrawableSize();
        double prepareMs = 0.0;
        int drawCalls = 0;
        std::uint64_t allocations = 0;
        std::int64_t frames = 0;
        float t = 0.0f;
        std::uint64_t lastAllocations = 0;
        // Runs one frame and returns the seconds spent in the two Render calls; stepping, moving
        // objects and finding the camera happen before the clock starts.
        const auto frame = [&] {
            engine.Step(1.0 / 60.0);
            t += 1.0f / 60.0f;
            for (std::size_t i = 0; i < movers.size(); ++i) {
                glm::vec3 p = movers[i]->transform().localPosition();
                // Heights swing between 0.3 and 0.9, and the index shifts the phase so neighbours
                // do not move in step. Changing them each frame means the renderer cannot rely on
                // last frame's transforms for these objects.
                p.y = 0.6f + 0.3f * std::sin(t + static_cast<float>(i));
                movers[i]->transform().SetLocalPosition(p);
            }
            const auto camera = tf::platform::FindSceneCamera(
                engine.scene(), static_cast<float>(size.x) / static_cast<float>(size.y));
            const std::uint64_t before = tf::bench::AllocationCount();
            const auto start = std::chrono::steady_clock::now();
            world.Render(engine.scene(), camera, size, t);
            ui.Render(size, camera.projection * camera.view);
            const auto end = std::chrono::steady_clock::now();
            // Taken before glFinish, so allocations made while waiting for the driver are not
            // counted.
            lastAllocations = tf::bench::AllocationCount() - before;
            glFinish();  // the rasteriser's work stays out of the measured time
            return std::chrono::duration<double>(end - start).count();
        };
        // These frames also set lastAllocations, but only the measured loop below adds it to the
        // total, so first-use allocations stay out of the average.
        for (int i = 0; i < 30; ++i) {
            frame();
        }
        for (auto _ : state) {
            const double seconds = frame();
            allocations += lastAllocations;
            state.SetIterationTime(seconds);
            prepareMs += world.stats().prepareMs;
            // Overwritten each frame, so the counter shows the last frame's draw calls, while
            // prepareMs is summed and averaged.
            drawCalls = world.stats().drawCalls + ui.drawCalls();
            ++frames;
        }
        state.counters["draw_calls"] = drawCalls;
        state.counters["prepare_ms"] = prepareMs / static_cast<double>(frames);
        state.counters["allocs_per_frame"] =
            static_cast<double>(allocations) / static_cast<double>(frames);
        state.counters["visible"] = world.stats().instances;
    }
}

}  // namespace

// The argument is the number of primitives, not counting ground, roads and HUD.
BENCHMARK(BM_RenderFullWorld)->Arg(3000)->UseManualTime()->Unit(benchmark::kMillisecond);
