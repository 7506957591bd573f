/*
 * Feeds hand-made SDL events to the event pump and checks what reaches the game's input state and
 * the lifecycle callbacks. The pump passes pointer, wheel and key events to the static Input
 * class, whose per-frame queries are read after BeginFrame. Focus, pause and quit go straight to
 * callbacks, which the fixture records as words in a log so that their order can be compared.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "platform/window/EventPump.h"

namespace tf::platform {
namespace {

class EventPumpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Input is static and outlives each test, so it is reset both before and after; a button
        // left held would otherwise leak into the next test.
        Input::Reset();
        window = SdlWindow::Open({});
        if (!window) {
            GTEST_SKIP() << "no OpenGL window (offscreen driver missing)";
        }
        EventPump::Callbacks cb;
        cb.focus = [this](bool f) { log.push_back(f ? "focus" : "blur"); };
        cb.pause = [this](bool p) { log.push_back(p ? "pause" : "resume"); };
        cb.quit = [this] { log.push_back("quit"); };
        pump = std::make_unique<EventPump>(*window, cb);
        height = static_cast<float>(window->DrawableSize().y);
    }
    void TearDown() override { Input::Reset(); }

    // Builds a left-button event. The default source 0 stands for a real mouse, while
    // SDL_TOUCH_MOUSEID marks an event SDL derived from a touch.
    SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // Touch positions are fractions of the window from 0 to 1, unlike the pixel positions of mouse
    // events.
    SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    SDL_Event Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    }

    // Declared before the pump, which is built on it, so the pump is destroyed first.
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<EventPump> pump;
    std::vector<std::string> log;
    float height = 0.0f;
};

TEST_F(EventPumpTest, MouseIsPointerZeroWithTheOriginAtTheBottomLeft) {
    pump->Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 10));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    // SDL counts y down from the top and Input counts it up from the bottom, so 10 becomes height
    // - 10.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(100, height - 10));
    // Mouse events SDL makes up from touches are ignored: the finger reports itself.
    pump->Handle(Mouse(SDL_MOUSEBUTTONUP, 100, 10, SDL_TOUCH_MOUSEID));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButton());
    pump->Handle(Mouse(SDL_MOUSEBUTTONUP, 100, 10));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp());
}

TEST_F(EventPumpTest, FirstFingerIsThePrimaryPointerAndASecondMakesAPinch) {
    pump->Handle(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
    pump->Handle(Finger(SDL_FINGERDOWN, 9, 0.75f, 0.5f));
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    // SDL's ids 7 and 9 are mapped to the lowest free pointers, 0 and 1.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_TRUE(Input::GetMouseButtonDown());
    pump->Handle(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
    pump->Handle(Finger(SDL_FINGERMOTION, 9, 0.8f, 0.5f));
    Input::BeginFrame();
    // The second frame lets the lifted finger drop out of the touch list before the count is
    // checked.
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);  // the second finger keeps its pointer
    // A new finger takes the free primary pointer again.
    pump->Handle(Finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown());
}

TEST_F(EventPumpTest, WheelAndKeysZoomAndLifecycleEventsReachTheCallbacks) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    pump->Handle(wheel);
    SDL_Event minus{};
    minus.type = SDL_KEYDOWN;
    minus.key.keysym.sym = SDLK_MINUS;
    pump->Handle(minus);
    // The copy keeps the key-down type, so only the key itself has to change.
    SDL_Event escape = minus;
    escape.key.keysym.sym = SDLK_ESCAPE;
    pump->Handle(escape);
    Input::BeginFrame();
    // The wheel adds 2 and the minus key takes away 1 within the same frame, which leaves 1.
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 1.0f);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    pump->Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    pump->Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
    pump->Handle(Window(SDL_WINDOWEVENT_HIDDEN));  // already paused: no second event
    pump->Handle(Window(SDL_WINDOWEVENT_RESTORED));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    pump->Handle(quit);
    // The whole log is compared, so an extra, missing or reordered callback fails. Restoring the
    // window resumes play but does not report focus.
    EXPECT_EQ(log, (std::vector<std::string>{"blur", "pause", "resume", "quit"}));
}

}  // namespace
}  // namespace tf::platform
