#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/render/RenderCamera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/TextStack.h"
#include "platform/render/UiRenderer.h"
#include "platform/window/SdlWindow.h"
#include "unit/platform/CountingAllocator.h"

namespace tf {
namespace {

// A small busy world drawn as the window draws it: meshes in and out of view, a pooled object
// that shows up only later, two trails that take turns (a thrown log's streak ends, the next
// one starts), a smoke puff replayed, and a money label whose text changes every frame.
class WarmFrame : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test::CountsAllocations()) {
            GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
        }
        window = platform::SdlWindow::Open({});
        if (!window) {
            GTEST_SKIP() << "no OpenGL window (offscreen driver missing)";
        }
        Input::SetScreenSize({540, 960});
        textures = std::make_unique<platform::TextureCache>();
        world = std::make_unique<platform::SceneRenderer>(*textures);
        text = platform::TextStack::Create();
        ASSERT_NE(text, nullptr) << "the game fonts must be installed (tools/setup.sh)";
        ui = std::make_unique<platform::UiRenderer>(*textures, &text->atlas());
        BuildScene();
    }

    void TearDown() override {
        ui.reset();
        world.reset();
        text.reset();
        textures.reset();
    }

    MeshRenderer* Mesh(const char* name, PrimitiveShape shape, glm::vec3 at, glm::vec3 size,
                       float alpha = 1.0f) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* mesh = go->AddComponent<MeshRenderer>();
        mesh->shape = shape;
        mesh->size = size;
        mesh->material.color = {0.6f, 0.4f, 0.2f, alpha};
        return mesh;
    }

    TrailRenderer* Trail(const char* name) {
        GameObject* go = GameObject::Create(name);
        auto* trail = go->AddComponent<TrailRenderer>();
        trail->time = 0.3f;
        trail->minVertexDistance = 0.05f;
        return trail;
    }

    void BuildScene() {
        for (int i = 0; i < 12; ++i) {
            const auto shape = static_cast<PrimitiveShape>(i % 5);
            Mesh("Prop", shape, {static_cast<float>(i % 4) * 3.0f - 4.5f, 0.5f, i / 4 * 3.0f},
                 {1.0f, 1.0f + static_cast<float>(i) * 0.4f, 1.0f});
        }
        Mesh("Glass", PrimitiveShape::Sphere, {0.0f, 1.0f, -2.0f}, glm::vec3(1.5f), 0.5f);
        Mesh("FarAway", PrimitiveShape::Cone, {0.0f, 0.0f, -5000.0f}, glm::vec3(1.0f));
        // A log waiting in the pool: a capsule of its own proportions, first shown mid-play.
        pooledLog =
            &Mesh("PooledLog", PrimitiveShape::Capsule, {1.0f, 0.5f, 1.0f}, {0.7f, 4.3f, 0.7f})
                 ->gameObject();
        pooledLog->SetActive(false);

        trails[0] = Trail("StreakA");
        trails[1] = Trail("StreakB");
        trails[1]->gameObject().SetActive(false);

        GameObject* smokeGo = GameObject::Create("Smoke");
        smoke = smokeGo->AddComponent<ParticleSystem>();
        smoke->looping = false;
        smoke->duration = 0.5f;
        smoke->startLifetime = FloatRange{0.4f};
        smoke->rateOverTime = 60.0f;

        GameObject* canvasGo = GameObject::Create("Canvas");
        canvasGo->AddComponent<RectTransform>();
        canvasGo->AddComponent<Canvas>();
        GameObject* labelGo = GameObject::Create("Gold", canvasGo);
        auto* rt = labelGo->AddComponent<RectTransform>();
        rt->SetSizeDelta({400.0f, 80.0f});
        money = labelGo->AddComponent<Text>();
        money->SetText("0");
    }

    // One frame of play, then drawn; returns the allocations made while drawing.
    std::size_t Frame(int n) {
        const float angle = static_cast<float>(n) * 0.2f;
        for (TrailRenderer* t : trails) {
            t->transform().SetPosition({std::cos(angle) * 3.0f, 1.0f, std::sin(angle) * 3.0f});
        }
        // Each streak lives 20 frames, then the other takes over.
        const bool first = (n / 20) % 2 == 0;
        trails[0]->gameObject().SetActive(first);
        trails[1]->gameObject().SetActive(!first);
        if (n % 30 == 0) {
            smoke->Play();
        }
        // Numbers of one to seven digits, as a counter that climbs and wraps.
        money->SetText("+" + std::to_string((n * 7919) % (1 + n % 7 * 1000000)) + " Gold");
        engine.Step(1.0 / 60.0);

        Scene& scene = engine.scene();
        const glm::ivec2 size = window->DrawableSize();
        const auto camera = platform::FindSceneCamera(
            scene, static_cast<float>(size.x) / static_cast<float>(size.y));
        const glm::mat4 viewProj = camera.projection * camera.view;
        const std::size_t before = test::AllocationCount();
        world->Prepare(scene, camera, size, Time::time());
        ui->Prepare(size, viewProj);
        world->Draw(camera, size);
        ui->Draw(size, viewProj);
        glFinish();
        return test::AllocationCount() - before;
    }

    Engine engine;
    std::unique_ptr<platform::SdlWindow> window;
    std::unique_ptr<platform::TextureCache> textures;
    std::unique_ptr<platform::SceneRenderer> world;
    std::unique_ptr<platform::TextStack> text;
    std::unique_ptr<platform::UiRenderer> ui;
    GameObject* pooledLog = nullptr;
    TrailRenderer* trails[2] = {};
    ParticleSystem* smoke = nullptr;
    Text* money = nullptr;
};

TEST_F(WarmFrame, DrawingAWarmFrameAllocatesNothing) {
    // Warm: both streaks drawn once, every digit and label length seen, the puff played.
    for (int n = 0; n < 80; ++n) {
        Frame(n);
    }
    std::size_t allocations = 0;
    for (int n = 80; n < 140; ++n) {
        if (n == 100) {
            pooledLog->SetActive(true);
        }
        allocations += Frame(n);
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_GT(world->stats().drawCalls, 0);
    EXPECT_GT(world->stats().culled, 0);
}

}  // namespace
}  // namespace tf
