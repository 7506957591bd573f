#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

namespace tf {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};  // screen pixels, origin at the bottom left
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// Keys the game reads (desktop stand-ins for touch gestures and the back button).
enum class Key { Escape, Plus, Minus, Space, Count };

// A touch-shaped input API. The platform (or a test, or an input script) feeds raw pointer
// events as they arrive; at the start of each frame they become this frame's touches with their
// phases. A pointer that is pressed and released between two frames still shows a Began frame
// and then an Ended frame: no tap is ever lost.
class Input {
  public:
    // Reading, during a frame.
    static int touchCount();
    static const Touch& GetTouch(int index);
    // The primary pointer (the mouse, or the first touch).
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static glm::vec2 mousePosition();
    static float mouseScrollDelta();  // wheel notches this frame, positive away from the user
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static glm::vec2 screenSize();

    // Feeding, between frames. Pointer 0 is the mouse or the primary touch.
    static void PointerDown(int pointerId, glm::vec2 position);
    static void PointerMove(int pointerId, glm::vec2 position);
    static void PointerUp(int pointerId, glm::vec2 position);
    static void Scroll(float notches);
    static void KeyEvent(Key key, bool down);
    static void SetScreenSize(glm::vec2 size);
    // Turns the queued events into this frame's state. The engine calls it at frame start.
    static void BeginFrame();
    static void Reset();

  private:
    struct Event {
        enum class Kind { Down, Move, Up } kind;
        int pointer;
        glm::vec2 position;
    };
    struct Pointer {
        bool down = false;
        bool pressedThisFrame = false;
        bool releasedThisFrame = false;
        glm::vec2 position{0.0f};
        glm::vec2 lastPosition{0.0f};
    };
    struct State {
        std::deque<Event> queue;
        std::vector<Touch> touches;
        std::array<Pointer, 10> pointers;
        float scroll = 0.0f;
        float pendingScroll = 0.0f;
        std::array<bool, static_cast<int>(Key::Count)> keys{};
        std::array<bool, static_cast<int>(Key::Count)> keysDown{};
        std::array<bool, static_cast<int>(Key::Count)> pendingKeyDown{};
        glm::vec2 screen{540.0f, 960.0f};
    };
    static State& S();
};

}  // namespace tf
