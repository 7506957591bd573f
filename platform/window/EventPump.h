#pragma once

#include <SDL2/SDL_events.h>

#include <array>
#include <functional>

#include "platform/window/SdlWindow.h"

namespace tf::platform {

// Turns SDL events into the engine's Input and into lifecycle callbacks. The mouse is pointer 0;
// fingers take pointer 0 when it is free (so the first finger is the primary pointer, as on a
// phone) and pointers 1..9 otherwise; SDL's mouse events synthesised from touches are ignored
// so one finger never counts twice. The wheel and the +/- keys zoom like a pinch.
class EventPump {
  public:
    struct Callbacks {
        std::function<void(bool focused)> focus;
        std::function<void(bool paused)> pause;  // minimised / restored
        std::function<void()> quit;
    };

    EventPump(SdlWindow& window, Callbacks callbacks);

    // Handles every pending event. While the window is minimised it blocks for up to
    // `idleWaitMs` for the next one instead of spinning.
    void Poll(int idleWaitMs = 100);
    void Handle(const SDL_Event& e);
    // Whether the window system asked for the picture again (uncovered, shown, restored)
    // since the last call: a frame must then be drawn even if nothing in it changed.
    bool TakeRedrawRequest() {
        const bool asked = redraw_;
        redraw_ = false;
        return asked;
    }

  private:
    glm::vec2 FromWindow(int x, int y) const;
    glm::vec2 FromTouch(float x, float y) const;
    int PointerForFinger(SDL_FingerID finger, bool allocate);

    SdlWindow& window_;
    Callbacks callbacks_;
    std::array<SDL_FingerID, 10> fingers_{};
    std::array<bool, 10> fingerUsed_{};
    bool mouseDown_ = false;
    bool paused_ = false;
    bool redraw_ = true;
};

}  // namespace tf::platform
