#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <array>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/RibbonRenderer.h"
#include "engine/scene/GameObject.h"
#include "platform/render/RenderCamera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/window/SdlWindow.h"

namespace tf {
namespace {

// Bands on the ground, one on top of the other, under the default view's centre. Ribbons drawn
// one after another with one texture share a draw; at equal depth the one enabled later still
// covers the earlier, as it did when each had a draw of its own.
class RibbonDraws : public ::testing::Test {
  protected:
    void SetUp() override {
        window = platform::SdlWindow::Open({});
        if (!window) {
            GTEST_SKIP() << "no OpenGL window (offscreen driver missing)";
        }
        textures = std::make_unique<platform::TextureCache>();
        world = std::make_unique<platform::SceneRenderer>(*textures);
    }

    void TearDown() override {
        world.reset();
        textures.reset();
    }

    void Band(glm::vec4 color, const char* texture = "") {
        const glm::vec3 direction(1.0f, 0.0f, 0.0f);
        GameObject* go = GameObject::Create("Band");
        auto* ribbon = go->AddComponent<RibbonRenderer>();
        ribbon->points = {-direction * 40.0f, glm::vec3(0.0f), direction * 40.0f};
        ribbon->width = 6.0f;
        ribbon->material.color = color;
        ribbon->material.lit = false;
        ribbon->material.texture = texture;
    }

    // Draws the scene; the colour at the centre of the picture.
    std::array<unsigned char, 4> Draw() {
        const glm::ivec2 size = window->DrawableSize();
        const auto camera = platform::FindSceneCamera(
            engine.scene(), static_cast<float>(size.x) / static_cast<float>(size.y));
        world->Render(engine.scene(), camera, size, 0.0);
        std::array<unsigned char, 4> pixel{};
        glReadPixels(size.x / 2, size.y / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return pixel;
    }

    Engine engine;
    std::unique_ptr<platform::SdlWindow> window;
    std::unique_ptr<platform::TextureCache> textures;
    std::unique_ptr<platform::SceneRenderer> world;
};

TEST_F(RibbonDraws, NeighboursOfOneTextureShareADrawAndKeepTheirOrder) {
    Band({1.0f, 0.0f, 0.0f, 1.0f});
    Band({0.0f, 0.0f, 1.0f, 1.0f});
    auto pixel = Draw();
    EXPECT_EQ(world->stats().drawCalls, 1);
    EXPECT_GT(pixel[2], 200) << "the later band covers the earlier";
    EXPECT_LT(pixel[0], 50);

    // Another texture in between splits the run: three draws, and the last band is on top.
    Band({1.0f, 1.0f, 1.0f, 1.0f}, "Prefab/ShowcaseWater");
    Band({0.0f, 1.0f, 0.0f, 1.0f});
    pixel = Draw();
    EXPECT_EQ(world->stats().drawCalls, 3);
    EXPECT_GT(pixel[1], 200);
    EXPECT_LT(pixel[0], 50);
    EXPECT_LT(pixel[2], 50);
}

}  // namespace
}  // namespace tf
