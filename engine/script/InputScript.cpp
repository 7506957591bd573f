/*
 * Turns the text of an input script into a flat list of steps: pointer presses, moves and
 * releases, waits, keys, scrolls, screenshots, dumps and quit. ParseInputScript cuts the text into
 * lines and words, and ParseLine picks the command by the first word and appends its steps. Taps,
 * drags, pinches and key strokes are expanded here into single steps with one-frame waits between
 * them. The helpers return nullopt for text that does not fit and throw ParseError where the line
 * cannot be right. The first such error is logged with its line number and the whole script is
 * dropped.
 */
#include "engine/script/InputScript.h"

#include <cctype>

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/Log.h"

namespace tf {

namespace {

using Tokens = std::vector<std::string>;
using Kind = ScriptStep::Kind;

constexpr int kDefaultGestureFrames = 10;
// A gesture is expanded into a step per frame; a minute at 60 frames a second is far longer
// than any real drag or pinch, and keeps a typo from allocating gigabytes.
constexpr int kMaxGestureFrames = 3600;
// All steps of one script: a script of this size is already hours of scripted play.
constexpr std::size_t kMaxSteps = 200'000;
// Longest wait: a frame count has to fit the player's counter; seconds beyond this would no
// longer shrink by a frame's time.
constexpr double kMaxWaitFrames = 2147483647.0;
constexpr double kMaxWaitSeconds = 1e9;

// Carries only the message; ParseInputScript catches it and adds the line number.
struct ParseError {
    std::string message;
};

std::optional<double> Number(std::string_view text) {
    double v = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text has to be used up, so "5x" is refused. from_chars also reads "inf" and "nan",
    // which isfinite keeps out.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

std::optional<int> Whole(std::string_view text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // "3.0" leaves ".0" unread and is refused, and a value too large for int sets ec.
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return v;
}

// "270" is pixels, "50%" half the viewport.
std::optional<std::pair<double, bool>> Coordinate(std::string_view text) {
    const bool viewport = !text.empty() && text.back() == '%';
    const auto v = Number(viewport ? text.substr(0, text.size() - 1) : text);
    if (!v) {
        return std::nullopt;
    }
    return std::pair{viewport ? *v / 100.0 : *v, viewport};
}

// Two coordinates at tokens[at], tokens[at + 1]; both pixels or both viewport.
std::optional<ScriptTarget> Point(const Tokens& t, std::size_t at) {
    if (t.size() < at + 2) {
        return std::nullopt;
    }
    const auto x = Coordinate(t[at]), y = Coordinate(t[at + 1]);
    if (!x || !y) {
        return std::nullopt;
    }
    // Two readable coordinates are meant as a position, so a mix is an error of its own and not
    // nullopt, which callers take as no position given.
    if (x->second != y->second) {
        throw ParseError{"mix of pixels and percentages in one position"};
    }
    ScriptTarget target;
    target.kind = x->second ? ScriptTarget::Kind::Viewport : ScriptTarget::Kind::Pixels;
    target.value = {static_cast<float>(x->first), static_cast<float>(y->first)};
    return target;
}

std::string RestOfLine(std::string_view line, std::string_view command) {
    // Cuts the raw line instead of joining tokens, so that runs of spaces inside a path or file
    // name survive. `command` has to be the first word of `line`, as the first match is taken.
    std::string_view rest = line.substr(line.find(command) + command.size());
    const auto first = rest.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    rest = rest.substr(first);
    // Drops the "\r" of Windows line ends. If nothing but "\r" is left, npos + 1 wraps to 0 and
    // the result is empty.
    return std::string(rest.substr(0, rest.find_last_not_of(" \t\r") + 1));
}

// A position with an optional pointer id after it, or an object path filling the line.
std::pair<ScriptTarget, int> TargetAndPointer(const Tokens& t, std::string_view line) {
    if (auto point = Point(t, 1)) {
        int pointer = 0;
        // "tap 10 20 3" has four tokens, the last being the pointer; with three the pointer stays
        // 0.
        if (t.size() == 4) {
            const auto p = Whole(t[3]);
            if (!p || *p < 0 || *p > 9) {
                throw ParseError{fmt::format("pointer \"{}\" is not 0..9", t[3])};
            }
            pointer = *p;
        } else if (t.size() > 4) {
            throw ParseError{"too many values"};
        }
        return {*point, pointer};
    }
    // "tap 5" is a position with a coordinate missing, not an object called "5".
    if (t.size() > 1 && Coordinate(t[1])) {
        throw ParseError{"expected a position (x y) or an object path"};
    }
    ScriptTarget target;
    target.kind = ScriptTarget::Kind::Object;
    target.path = RestOfLine(line, t[0]);
    if (target.path.empty()) {
        throw ParseError{"expected a position (x y) or an object path"};
    }
    return {target, 0};
}

ScriptStep Step(Kind kind, int line) {
    ScriptStep s{kind};
    s.line = line;
    return s;
}

ScriptStep Pointer(Kind kind, int line, const ScriptTarget& target, int pointer,
                   glm::vec2 offset = {}) {
    ScriptStep s = Step(kind, line);
    s.target = target;
    s.pointer = pointer;
    s.offset = offset;
    return s;
}

// Steps on either side of this wait fall into different frames, which is how a press and its
// release are kept apart.
ScriptStep NextFrame(int line) {
    ScriptStep s = Step(Kind::WaitFrames, line);
    s.amount = 1;
    return s;
}

int GestureFrames(const Tokens& t, std::size_t at) {
    // `at` is where the optional count would stand: "drag 0 0 10 0" has five tokens and asks for
    // index 5, so it gets the default.
    if (t.size() <= at) {
        return kDefaultGestureFrames;
    }
    const auto frames = Whole(t[at]);
    // The count has to be the last word; anything after it is refused along with a bad number.
    if (!frames || *frames < 1 || *frames > kMaxGestureFrames || t.size() > at + 1) {
        throw ParseError{fmt::format("expected a whole number of frames (1 to {}) at the end",
                                     kMaxGestureFrames)};
    }
    return *frames;
}

Key ParseKey(std::string_view given) {
    std::string name(given);
    for (char& c : name) {
        // tolower is undefined for negative values, which a plain char can hold, hence the cast to
        // unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (name == "escape")
        return Key::Escape;
    if (name == "plus")
        return Key::Plus;
    if (name == "minus")
        return Key::Minus;
    if (name == "space")
        return Key::Space;
    throw ParseError{fmt::format("unknown key \"{}\" (escape, plus, minus, space)", name)};
}

// Needs at least one token. Each branch checks its arguments before it appends steps; `line` is
// there for paths and file names, which may contain spaces.
void ParseLine(const Tokens& t, std::string_view line, int n, std::vector<ScriptStep>& out) {
    const std::string& cmd = t[0];
    if (cmd == "press" || cmd == "move" || cmd == "release") {
        const auto [target, pointer] = TargetAndPointer(t, line);
        const Kind kind = cmd == "press" ? Kind::Press : cmd == "move" ? Kind::Move : Kind::Release;
        out.push_back(Pointer(kind, n, target, pointer));
    } else if (cmd == "tap") {
        const auto [target, pointer] = TargetAndPointer(t, line);
        out.push_back(Pointer(Kind::Press, n, target, pointer));
        out.push_back(NextFrame(n));
        out.push_back(Pointer(Kind::Release, n, target, pointer));
        // Among the commands here, tap alone sets atPress; a separate release leaves it at its
        // default.
        out.back().atPress = true;
    } else if (cmd == "drag") {
        const auto from = Point(t, 1), to = Point(t, 3);
        // Start and end have to share a unit, because the moves below interpolate between their
        // raw values.
        if (!from || !to || from->kind != to->kind) {
            throw ParseError{"expected drag X1 Y1 X2 Y2 [FRAMES]"};
        }
        const int frames = GestureFrames(t, 5);
        out.push_back(Pointer(Kind::Press, n, *from, 0));
        for (int i = 1; i <= frames; ++i) {
            ScriptTarget at = *from;
            // "drag 0 0 100 0 4" moves to x = 25, 50, 75 and 100. Each point is worked out from
            // the start, so rounding does not add up from move to move.
            at.value += (to->value - from->value) * (static_cast<float>(i) / frames);
            out.push_back(NextFrame(n));
            out.push_back(Pointer(Kind::Move, n, at, 0));
        }
        // Gives the last move a frame of its own before the release.
        out.push_back(NextFrame(n));
        out.push_back(Pointer(Kind::Release, n, *to, 0));
    } else if (cmd == "pinch") {
        const auto centre = Point(t, 1);
        // Read into plain doubles: GCC 12 at -O3 wrongly warns that checked optionals may be
        // empty here.
        double fromD = -1.0;
        double toD = -1.0;
        // A missing or unreadable distance stays at -1 and fails the check below, just as a
        // negative one does.
        if (t.size() > 4) {
            fromD = Number(t[3]).value_or(-1.0);
            toD = Number(t[4]).value_or(-1.0);
        }
        if (!centre || fromD < 0 || toD < 0) {
            throw ParseError{"expected pinch X Y FROM TO [FRAMES] (distances in pixels)"};
        }
        const int frames = GestureFrames(t, 5);
        // Each pointer sits half the distance from the centre, along x. "pinch 300 400 100 200 4"
        // presses at -50 and +50, moves through distances 125, 150, 175 and 200, and releases at
        // -100 and +100. The offset stays apart from the target because the centre may be a
        // percentage while the distances are pixels.
        const auto half = [](double d) { return glm::vec2(static_cast<float>(d) * 0.5f, 0); };
        out.push_back(Pointer(Kind::Press, n, *centre, 0, -half(fromD)));
        out.push_back(Pointer(Kind::Press, n, *centre, 1, half(fromD)));
        for (int i = 1; i <= frames; ++i) {
            const double d = fromD + (toD - fromD) * i / frames;
            out.push_back(NextFrame(n));
            out.push_back(Pointer(Kind::Move, n, *centre, 0, -half(d)));
            out.push_back(Pointer(Kind::Move, n, *centre, 1, half(d)));
        }
        out.push_back(NextFrame(n));
        out.push_back(Pointer(Kind::Release, n, *centre, 0, -half(toD)));
        out.push_back(Pointer(Kind::Release, n, *centre, 1, half(toD)));
    } else if (cmd == "wait") {
        const auto amount = t.size() > 1 ? Number(t[1]) : std::nullopt;
        const bool frames = t.size() == 3 && (t[2] == "frames" || t[2] == "frame");
        // Two tokens mean seconds, three need "frame" or "frames" at the end. Half a frame cannot
        // be waited for, so "wait 1.5 frames" is refused while "wait 1.5" is fine.
        if (!amount || *amount < 0 || (t.size() != 2 && !frames) ||
            (frames && std::floor(*amount) != *amount)) {
            throw ParseError{"expected wait SECONDS or wait N frames"};
        }
        if (*amount > (frames ? kMaxWaitFrames : kMaxWaitSeconds)) {
            throw ParseError{fmt::format("wait of {} {} is too long (at most {})", t[1],
                                         frames ? "frames" : "seconds",
                                         frames ? kMaxWaitFrames : kMaxWaitSeconds)};
        }
        ScriptStep s = Step(frames ? Kind::WaitFrames : Kind::WaitSeconds, n);
        s.amount = *amount;
        out.push_back(s);
    } else if (cmd == "waitfor") {
        // waitfor S PATH: until the object shows, for at most S seconds.
        const auto amount = t.size() > 2 ? Number(t[1]) : std::nullopt;
        if (!amount || *amount < 0) {
            throw ParseError{"expected waitfor SECONDS PATH"};
        }
        if (*amount > kMaxWaitSeconds) {
            throw ParseError{
                fmt::format("wait of {} seconds is too long (at most {})", t[1], kMaxWaitSeconds)};
        }
        ScriptStep s = Step(Kind::WaitFor, n);
        s.amount = *amount;
        s.target.kind = ScriptTarget::Kind::Object;
        // Cut in two steps: "waitfor 5 Root/Play" leaves " 5 Root/Play", and RestOfLine then drops
        // the number.
        const std::string_view afterCommand = line.substr(line.find(cmd) + cmd.size());
        s.target.path = RestOfLine(afterCommand, t[1]);
        out.push_back(s);
    } else if (cmd == "scroll") {
        // Negative amounts pass, so a script can scroll both ways.
        const auto notches = t.size() == 2 ? Number(t[1]) : std::nullopt;
        if (!notches) {
            throw ParseError{"expected scroll NOTCHES"};
        }
        ScriptStep s = Step(Kind::Scroll, n);
        s.amount = *notches;
        out.push_back(s);
    } else if (cmd == "key") {
        if (t.size() != 2) {
            throw ParseError{"expected key NAME"};
        }
        ScriptStep down = Step(Kind::KeyDown, n);
        down.key = ParseKey(t[1]);
        // Copied after the key is parsed, so both steps carry the same key and line.
        ScriptStep up = down;
        up.kind = Kind::KeyUp;
        out.push_back(down);
        out.push_back(NextFrame(n));
        out.push_back(up);
    } else if (cmd == "screenshot" || cmd == "dump") {
        ScriptStep s = Step(cmd == "dump" ? Kind::Dump : Kind::Screenshot, n);
        s.file = RestOfLine(line, cmd);
        if (s.file.empty()) {
            throw ParseError{fmt::format("expected {} FILE", cmd)};
        }
        out.push_back(s);
    } else if (cmd == "quit" && t.size() == 1) {
        // A quit with more words after it does not get here and is reported as an unknown command.
        out.push_back(Step(Kind::Quit, n));
    } else {
        throw ParseError{fmt::format("unknown command \"{}\"", cmd)};
    }
}

}  // namespace

std::optional<InputScript> ParseInputScript(std::string_view text) {
    InputScript script;
    std::istringstream lines{std::string(text)};
    std::string line;
    int n = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so that reported numbers match the script's text.
        ++n;
        // A '#' starts a comment anywhere in the line, even inside a word, so paths and file names
        // cannot contain one.
        if (const auto hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        Tokens tokens;
        std::istringstream words(line);
        for (std::string w; words >> w;) {
            tokens.push_back(std::move(w));
        }
        if (tokens.empty()) {
            continue;
        }
        try {
            ParseLine(tokens, line, n, script.steps);
            // Checking after each line is soon enough: the longest, a pinch of 3600 frames, adds 2
            // + 3 * 3600 + 3 = 10805 steps.
            if (script.steps.size() > kMaxSteps) {
                throw ParseError{fmt::format("the script has more than {} steps", kMaxSteps)};
            }
        } catch (const ParseError& e) {
            LogError(fmt::format("Input script line {}: {}", n, e.message));
            // Steps of earlier lines are dropped as well, so a script with an error never runs
            // halfway.
            return std::nullopt;
        }
    }
    return script;
}

}  // namespace tf
