/*
 * Drains SDL's event queue and turns each event into Input calls in drawable pixels, or into the
 * quit, focus and pause callbacks. Poll feeds events one by one to Handle, which converts
 * positions with FromWindow or FromTouch and asks PointerForFinger for a finger's pointer number.
 * The finger slots and the mouse button state persist between events, so a finger keeps its number
 * from press to release.
 */
#include "platform/window/EventPump.h"

#include "engine/input/Input.h"

namespace tf::platform {

namespace {
// A wheel step of 1 scrolls by 1, so one key press zooms as far as one wheel click.
constexpr float kWheelNotchesPerKey = 1.0f;
}

// The window is held by reference and must outlive the pump. Input gets its screen size here
// because later updates come only with a size change event.
EventPump::EventPump(SdlWindow& window, Callbacks callbacks)
    : window_(window), callbacks_(std::move(callbacks)) {
    const glm::ivec2 size = window_.DrawableSize();
    Input::SetScreenSize(glm::vec2(size));
}

void EventPump::Poll(int idleWaitMs) {
    SDL_Event e;
    // The wait takes its event off the queue, so that event must be handled here or it would be
    // lost. If it times out, the loop below simply finds nothing.
    if (window_.Minimized() && SDL_WaitEventTimeout(&e, idleWaitMs) != 0) {
        Handle(e);
    }
    while (SDL_PollEvent(&e) != 0) {
        Handle(e);
    }
}

// Screen pixels have their origin at the bottom left; SDL's at the top left.
glm::vec2 EventPump::FromWindow(int x, int y) const {
    // The y flip happens after scaling, because the height is in drawable pixels: with a scale of
    // 2 and a height of 1920, window y 100 becomes 1920 - 200 = 1720.
    const glm::vec2 scale = window_.PixelScale();
    const float height = static_cast<float>(window_.DrawableSize().y);
    return {static_cast<float>(x) * scale.x, height - static_cast<float>(y) * scale.y};
}

// SDL gives touch positions as fractions of the window, so no pixel scale is needed: y 0.25 in a
// height of 960 becomes 720.
glm::vec2 EventPump::FromTouch(float x, float y) const {
    const glm::vec2 size(window_.DrawableSize());
    return {x * size.x, (1.0f - y) * size.y};
}

int EventPump::PointerForFinger(SDL_FingerID finger, bool allocate) {
    // A known finger is looked up first, so a repeated press gets its old slot instead of a second
    // one. The used flag must be checked too, since a freed slot still holds its last finger id.
    for (int i = 0; i < 10; ++i) {
        if (fingerUsed_[static_cast<std::size_t>(i)] &&
            fingers_[static_cast<std::size_t>(i)] == finger) {
            return i;
        }
    }
    if (!allocate) {
        return -1;
    }
    // While the mouse button is held it owns pointer 0, so fingers start at 1 and only nine slots
    // remain.
    for (int i = mouseDown_ ? 1 : 0; i < 10; ++i) {
        if (!fingerUsed_[static_cast<std::size_t>(i)]) {
            fingerUsed_[static_cast<std::size_t>(i)] = true;
            fingers_[static_cast<std::size_t>(i)] = finger;
            return i;
        }
    }
    return -1;  // an eleventh finger is ignored
}

void EventPump::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            if (callbacks_.quit) {
                callbacks_.quit();
            }
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (callbacks_.focus) {
                        callbacks_.focus(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
                    }
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_HIDDEN: {
                    redraw_ = true;
                    const bool paused = e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                                        e.window.event == SDL_WINDOWEVENT_HIDDEN;
                    // Only a change is reported: hiding a window that is already minimised does
                    // not pause twice, and the first shown event of a window that was never paused
                    // calls nothing.
                    if (paused != paused_) {
                        paused_ = paused;
                        if (callbacks_.pause) {
                            callbacks_.pause(paused);
                        }
                    }
                    break;
                }
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Keeps Input's screen size in step with the drawable height that FromWindow
                    // and FromTouch read afresh for every event.
                    Input::SetScreenSize(glm::vec2(window_.DrawableSize()));
                    redraw_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    redraw_ = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
                break;
            }
            mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
            if (mouseDown_) {
                Input::PointerDown(0, FromWindow(e.button.x, e.button.y));
            } else {
                Input::PointerUp(0, FromWindow(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                Input::PointerMove(0, FromWindow(e.motion.x, e.motion.y));
            }
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                // A flipped wheel reports its steps with the opposite sign, so -1 from such a
                // device scrolls by +1.
                const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::Scroll(sign * static_cast<float>(e.wheel.y));
            }
            break;
        case SDL_FINGERDOWN:
            if (const int p = PointerForFinger(e.tfinger.fingerId, true); p >= 0) {
                Input::PointerDown(p, FromTouch(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            // Moves and releases never allocate: a finger that got no slot when it went down stays
            // ignored until it is lifted.
            if (const int p = PointerForFinger(e.tfinger.fingerId, false); p >= 0) {
                Input::PointerMove(p, FromTouch(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_FINGERUP:
            if (const int p = PointerForFinger(e.tfinger.fingerId, false); p >= 0) {
                Input::PointerUp(p, FromTouch(e.tfinger.x, e.tfinger.y));
                // Freed only after the release is sent; from then on another finger may take this
                // pointer number.
                fingerUsed_[static_cast<std::size_t>(p)] = false;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    Input::KeyEvent(Key::Escape, down);
                    break;
                case SDLK_PLUS:
                // Equals counts as plus because many layouts put plus on that key with Shift, and
                // the key symbol ignores Shift.
                case SDLK_EQUALS:
                case SDLK_KP_PLUS:
                    Input::KeyEvent(Key::Plus, down);
                    // Scrolls on the press only, so a release does not zoom again. SDL repeats key
                    // down events while a key is held, and each repeat scrolls one more notch.
                    if (down) {
                        Input::Scroll(kWheelNotchesPerKey);
                    }
                    break;
                case SDLK_MINUS:
                case SDLK_KP_MINUS:
                    Input::KeyEvent(Key::Minus, down);
                    if (down) {
                        Input::Scroll(-kWheelNotchesPerKey);
                    }
                    break;
                case SDLK_SPACE:
                    Input::KeyEvent(Key::Space, down);
                    break;
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace tf::platform
