/*
 * Collects raw pointer, scroll and key events and turns them into per-frame state that the game
 * polls. Pointer events wait in a queue until BeginFrame applies them and rebuilds the touch list;
 * scroll and key presses gather in pending fields that BeginFrame publishes and clears. Everything
 * lives in one static State with no locking, so feeding and reading must not overlap across
 * threads.
 */
#include "engine/input/Input.h"

namespace tf {

Input::State& Input::S() {
    static State state;
    return state;
}

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}

// A bad index yields a shared default touch, whose phase is Began, so callers should stay below
// touchCount. A valid reference points into the list that BeginFrame rebuilds and must not be kept
// across frames.
const Touch& Input::GetTouch(int index) {
    static const Touch none{};
    const auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) {
        return none;
    }
    return t[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().pointers[0].pressedThisFrame;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && S().pointers[0].down;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().pointers[0].releasedThisFrame;
}
glm::vec2 Input::mousePosition() {
    return S().pointers[0].position;
}
float Input::mouseScrollDelta() {
    return S().scroll;
}
bool Input::GetKeyDown(Key key) {
    return S().keysDown[static_cast<std::size_t>(key)];
}
// Unlike GetKeyDown, this follows KeyEvent at once, without waiting for BeginFrame.
bool Input::GetKey(Key key) {
    return S().keys[static_cast<std::size_t>(key)];
}
glm::vec2 Input::screenSize() {
    return S().screen;
}
void Input::SetScreenSize(glm::vec2 size) {
    S().screen = size;
}

void Input::PointerDown(int pointerId, glm::vec2 position) {
    if (pointerId >= 0 && pointerId < static_cast<int>(S().pointers.size())) {
        S().queue.push_back({Event::Kind::Down, pointerId, position});
    }
}

void Input::PointerMove(int pointerId, glm::vec2 position) {
    if (pointerId < 0 || pointerId >= static_cast<int>(S().pointers.size())) {
        return;
    }
    // Moves collapse: only the latest position between two frames matters.
    auto& q = S().queue;
    // Only the newest event may be overwritten, so a move never slides past a press, a release or
    // another pointer's event: Move, Down, Move stays three entries.
    if (!q.empty() && q.back().kind == Event::Kind::Move && q.back().pointer == pointerId) {
        q.back().position = position;
        return;
    }
    q.push_back({Event::Kind::Move, pointerId, position});
}

void Input::PointerUp(int pointerId, glm::vec2 position) {
    if (pointerId >= 0 && pointerId < static_cast<int>(S().pointers.size())) {
        S().queue.push_back({Event::Kind::Up, pointerId, position});
    }
}

void Input::Scroll(float notches) {
    S().pendingScroll += notches;
}

void Input::KeyEvent(Key key, bool down) {
    const auto k = static_cast<std::size_t>(key);
    // A repeated down for a held key is not a new press. The pending flag survives a release
    // before the next frame, so a quick tap still shows in GetKeyDown.
    if (down && !S().keys[k]) {
        S().pendingKeyDown[k] = true;
    }
    S().keys[k] = down;
}

void Input::BeginFrame() {
    State& s = S();
    for (auto& p : s.pointers) {
        p.pressedThisFrame = false;
        p.releasedThisFrame = false;
        p.lastPosition = p.position;
    }
    // Apply events in order, but at most one press or release per pointer per frame, so that
    // every press and release is seen by the game in its own frame.
    std::array<bool, 10> changed{};
    while (!s.queue.empty()) {
        const Event e = s.queue.front();
        Pointer& p = s.pointers[static_cast<std::size_t>(e.pointer)];
        const bool isEdge = e.kind != Event::Kind::Move;
        // With Down and Up queued together, this frame takes Down and the next takes Up. Stopping
        // here also holds back later events of other pointers, which keeps the global order.
        if (isEdge && changed[static_cast<std::size_t>(e.pointer)]) {
            break;  // the rest waits for the next frame
        }
        s.queue.pop_front();
        p.position = e.position;
        if (e.kind == Event::Kind::Down && !p.down) {
            p.down = true;
            p.pressedThisFrame = true;
            // The jump from the pointer's previous place to the press point must not count as
            // movement.
            p.lastPosition = e.position;
            changed[static_cast<std::size_t>(e.pointer)] = true;
        } else if (e.kind == Event::Kind::Up && p.down) {
            p.down = false;
            p.releasedThisFrame = true;
            changed[static_cast<std::size_t>(e.pointer)] = true;
        }
    }
    s.touches.clear();
    for (std::size_t i = 0; i < s.pointers.size(); ++i) {
        const Pointer& p = s.pointers[i];
        // A released pointer stays listed for one more frame so that its Ended phase can be read.
        if (!p.down && !p.releasedThisFrame) {
            continue;
        }
        Touch t;
        t.fingerId = static_cast<int>(i);
        t.position = p.position;
        t.deltaPosition = p.position - p.lastPosition;
        if (p.pressedThisFrame) {
            t.phase = TouchPhase::Began;
        } else if (p.releasedThisFrame) {
            t.phase = TouchPhase::Ended;
        } else if (t.deltaPosition != glm::vec2(0.0f)) {
            t.phase = TouchPhase::Moved;
        } else {
            t.phase = TouchPhase::Stationary;
        }
        s.touches.push_back(t);
    }
    s.scroll = s.pendingScroll;
    s.pendingScroll = 0.0f;
    s.keysDown = s.pendingKeyDown;
    s.pendingKeyDown = {};
}

// Drops queued events and held keys too, but keeps the screen size, which is not input.
void Input::Reset() {
    const glm::vec2 screen = S().screen;
    S() = State{};
    S().screen = screen;
}

}  // namespace tf
