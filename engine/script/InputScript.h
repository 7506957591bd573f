#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace tf {

// Where a scripted pointer goes: screen pixels (origin bottom left), a fraction of the
// viewport, or the centre of an object found by its path when the step runs.
struct ScriptTarget {
    enum class Kind { Pixels, Viewport, Object } kind = Kind::Pixels;
    glm::vec2 value{0.0f};
    std::string path;
};

struct ScriptStep {
    enum class Kind {
        Press,
        Move,
        Release,
        WaitFrames,
        WaitSeconds,
        WaitFor,
        Scroll,
        KeyDown,
        KeyUp,
        Screenshot,
        Dump,
        Quit
    } kind;
    int line = 0;  // in the script file, for messages
    ScriptTarget target;
    glm::vec2 offset{0.0f};  // pixels added to the target (gestures around a point)
    int pointer = 0;
    // A tap's release lands where its press did: a finger stays put while the camera glides.
    bool atPress = false;
    double amount = 0.0;  // frames, seconds or scroll notches
    Key key = Key::Escape;
    std::string file;
};

// A parsed input script (the format is in docs/cli.md). Gestures that span frames (tap, pinch)
// are expanded into presses, moves, releases and one-frame waits, so playing is one flat list.
struct InputScript {
    std::vector<ScriptStep> steps;
};

// Parses script text. A line that does not parse logs one error line naming the line number and
// the whole script is refused (nullopt): a replay that silently skipped a step would diverge.
std::optional<InputScript> ParseInputScript(std::string_view text);

}  // namespace tf
