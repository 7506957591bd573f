/*
 * These tests count which frames a window backend really draws by changing a small scene and
 * checking what each present returns. The fixture builds a camera, a settings object and a box,
 * and each test then runs step, poll and present through one helper. The first such frame is
 * expected to draw, so each test uses it up before checking for stillness.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "platform/WindowBackend.h"

namespace tf::platform {
namespace {

// A still screen costs nothing: the window draws a frame only when something on screen
// changed, when the window system asks for the picture again, or for a screenshot.
class WindowBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        backend = WindowBackend::Start({}, {});
        // The skip returns from here and keeps the test body from running, so the null backend is
        // never dereferenced.
        if (!backend) {
            GTEST_SKIP() << "no OpenGL window (offscreen driver missing)";
        }
        GameObject* cam = engine.scene().CreateObject("Main Camera");
        cam->AddComponent<Camera>();
        cam->transform().SetPosition({0, 2, -10});
        settings = engine.scene().CreateObject("Settings")->AddComponent<RenderSettings>();
        box = engine.scene().CreateObject("Box");
        box->AddComponent<MeshRenderer>();
        // This steps without presenting, so the counters asserted later cover only calls to
        // Frame().
        engine.Step(0.02);
    }
    // Steps the engine and presents; true when a frame was shown.
    bool Frame() {
        engine.Step(0.02);
        // Polling comes before presenting so that an event queued by a test can affect this same
        // frame.
        backend->Poll();
        return backend->Present(engine.scene());
    }

    Engine engine;
    // Declared after the engine, so it is destroyed first, while the scene still exists.
    std::unique_ptr<WindowBackend> backend;
    RenderSettings* settings = nullptr;
    GameObject* box = nullptr;
};

TEST_F(WindowBackendTest, AFrameIsDrawnOnlyWhenSomethingOnScreenChanged) {
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Frame());
    EXPECT_FALSE(Frame());
    settings->clearColor = {0.2f, 0.3f, 0.4f, 1.0f};
    EXPECT_TRUE(Frame());
    box->transform().SetPosition({0.5f, 0, 0});
    EXPECT_TRUE(Frame());
    box->GetComponent<MeshRenderer>()->material.color = {1, 0, 0, 1};
    EXPECT_TRUE(Frame());
    box->SetActive(false);
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Frame());
    // Drawn: the first frame, then clear colour, position, material and deactivation, making 5.
    // The two still frames after the first and the one at the end make 3.
    EXPECT_EQ(backend->framesDrawn(), 5);
    EXPECT_EQ(backend->framesUnchanged(), 3);
}

TEST_F(WindowBackendTest, AScreenshotOrAnExposedWindowDrawsAStillFrame) {
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Frame());
    backend->RequestScreenshot(::testing::TempDir() + "/still.png");
    EXPECT_TRUE(Frame());
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    // SDL copies the event into its queue, and the poll in the next Frame() picks it up.
    SDL_PushEvent(&exposed);
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Frame());
}

TEST_F(WindowBackendTest, NothingIsDrawnWhileTheWindowIsHidden) {
    EXPECT_TRUE(Frame());
    SDL_HideWindow(backend->window().handle());
    // The move happens while hidden, so it must not draw yet; showing the window then yields one
    // frame, for 2 in total.
    box->transform().SetPosition({1, 0, 0});
    EXPECT_FALSE(Frame());
    EXPECT_FALSE(Frame());
    SDL_ShowWindow(backend->window().handle());
    EXPECT_TRUE(Frame());
    EXPECT_EQ(backend->framesDrawn(), 2);
}

}  // namespace
}  // namespace tf::platform
