/*
 * Plays a parsed script into Input as one flat list of steps. BeforeFrame settles the wait left by
 * earlier frames, then hands steps to Run until one of them blocks or the list ends. Run feeds
 * pointers, scroll and keys to Input, passes captures and quitting to the hooks, and turns the
 * wait steps into the counters that BeforeFrame watches. A failed step logs a line and the script
 * goes on.
 */
#include "engine/script/InputScriptPlayer.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace tf {

InputScriptPlayer::InputScriptPlayer(InputScript script, InputScriptHooks hooks)
    : script_(std::move(script)), hooks_(std::move(hooks)) {}

void InputScriptPlayer::BeforeFrame(double deltaTime) {
    // Counted down before any step runs: after `wait 2` set ahead of frame 10, frames 10 and 11
    // run and the next steps come ahead of frame 12.
    if (framesLeft_ > 0) {
        --framesLeft_;
    }
    CheckWaitFor();
    while (next_ < script_.steps.size() && !Waiting()) {
        Run(script_.steps[next_++]);
    }
    // The frame about to run counts towards a wait in seconds, so steps after `wait S` run at
    // the start of the first frame by which S seconds have passed.
    if (secondsLeft_ > kEpsilon) {
        secondsLeft_ -= deltaTime;
    }
}

void InputScriptPlayer::CheckWaitFor() {
    if (waitFor_ == nullptr) {
        return;
    }
    // The time left is cleared on success, since Waiting() would otherwise go on treating the rest
    // of the timeout as a plain wait.
    if (hooks_.locate && hooks_.locate(waitFor_->target.path)) {
        waitFor_ = nullptr;
        secondsLeft_ = 0.0;
    } else if (secondsLeft_ <= kEpsilon) {
        LogError(fmt::format("Input script line {}: \"{}\" did not show within {} s",
                             waitFor_->line, waitFor_->target.path, waitFor_->amount));
        waitFor_ = nullptr;
    }
}

std::optional<glm::vec2> InputScriptPlayer::Resolve(const ScriptStep& step) const {
    const ScriptTarget& t = step.target;
    switch (t.kind) {
        case ScriptTarget::Kind::Pixels:
            return t.value + step.offset;
        case ScriptTarget::Kind::Viewport:
            // On an 800 by 600 screen, the fraction (0.5, 0.5) with offset (10, 0) gives (410,
            // 300).
            return t.value * Input::screenSize() + step.offset;
        case ScriptTarget::Kind::Object:
            if (!hooks_.locate) {
                break;
            }
            if (const auto p = hooks_.locate(t.path)) {
                return *p + step.offset;
            }
            break;
    }
    LogError(fmt::format("Input script line {}: no object at \"{}\"", step.line, t.path));
    return std::nullopt;
}

void InputScriptPlayer::Run(const ScriptStep& step) {
    using Kind = ScriptStep::Kind;
    const auto hook = [&](const auto& fn, const char* what, auto&&... args) {
        if (fn) {
            fn(args...);
        } else {
            LogWarning(fmt::format("Input script line {}: {} is not available in this run",
                                   step.line, what));
        }
    };
    switch (step.kind) {
        case Kind::Press:
        case Kind::Move:
        case Kind::Release:
            // The stored press is used once and then cleared. If the press found no object there
            // is nothing stored, and the release resolves its own target. Pointer ids must be 0 to
            // 9, the slots of pressedAt_.
            if (step.atPress && pressedAt_[step.pointer]) {
                Input::PointerUp(step.pointer, *pressedAt_[step.pointer]);
                pressedAt_[step.pointer].reset();
            } else if (const auto p = Resolve(step)) {
                if (step.kind == Kind::Press) {
                    pressedAt_[step.pointer] = *p;
                    Input::PointerDown(step.pointer, *p);
                } else if (step.kind == Kind::Move) {
                    Input::PointerMove(step.pointer, *p);
                } else {
                    Input::PointerUp(step.pointer, *p);
                }
            }
            break;
        case Kind::WaitFrames:
            framesLeft_ = static_cast<int>(step.amount);
            break;
        case Kind::WaitSeconds:
            secondsLeft_ = step.amount;
            break;
        case Kind::WaitFor:
            // Points into script_.steps, so that list must not change while the wait is pending.
            // The immediate check lets an object that is already there pass without costing a
            // frame.
            waitFor_ = &step;
            secondsLeft_ = step.amount;
            CheckWaitFor();
            break;
        case Kind::Scroll:
            Input::Scroll(static_cast<float>(step.amount));
            break;
        case Kind::KeyDown:
        case Kind::KeyUp:
            Input::KeyEvent(step.key, step.kind == Kind::KeyDown);
            break;
        case Kind::Screenshot:
            hook(hooks_.screenshot, "screenshot", std::filesystem::path(step.file));
            break;
        case Kind::Dump:
            hook(hooks_.dump, "dump", std::filesystem::path(step.file));
            break;
        case Kind::Quit:
            hook(hooks_.quit, "quit");
            break;
    }
}

}  // namespace tf
