/*
 * Parses a text script of input commands and plays it against the frame loop. Parse splits the
 * text into lines and words, and ParseLine checks each line against the grammar table, so playback
 * can rely on complete, valid commands. BeforeFrame then runs commands in order until a wait, a
 * tap or a quit holds it up, resuming from next_ on the following call. Input goes straight to
 * tf::Input, while screenshots and dumps go through the caller's Actions.
 */
#include "app/InputScript.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "engine/input/Input.h"

namespace {

using Kind = InputScript::Command::Kind;

// The whole word must be consumed, so "12px" is refused instead of being read as 12.
bool ParseNumber(const std::string& word, double& out) {
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

const std::map<std::string, tf::Key>& KeyNames() {
    static const std::map<std::string, tf::Key> names = {{"Escape", tf::Key::Escape},
                                                         {"Plus", tf::Key::Plus},
                                                         {"Minus", tf::Key::Minus},
                                                         {"Space", tf::Key::Space}};
    return names;
}

// The shape of one command's arguments. A new command needs a row in Commands and a case in
// BeforeFrame; ParseLine works from the row.
struct Grammar {
    Kind kind;
    int numbers;     // numeric arguments
    bool pointerId;  // the first number is a pointer id
    bool takesWord;  // one word argument (key name, file)
};

const std::map<std::string, Grammar>& Commands() {
    static const std::map<std::string, Grammar> grammar = {
        {"down", {Kind::Down, 3, true, false}},
        {"move", {Kind::Move, 3, true, false}},
        {"up", {Kind::Up, 3, true, false}},
        {"tap", {Kind::Tap, 2, false, false}},
        {"scroll", {Kind::Scroll, 1, false, false}},
        {"key", {Kind::Key, 0, false, true}},
        {"wait", {Kind::Wait, 1, false, false}},
        {"frames", {Kind::Frames, 1, false, false}},
        {"screenshot", {Kind::Screenshot, 0, false, true}},
        {"dump", {Kind::Dump, 0, false, true}},
        {"quit", {Kind::Quit, 0, false, false}},
    };
    return grammar;
}

// Expects at least one word, which Parse ensures by skipping blank lines. On failure `out` may be
// partly filled.
bool ParseLine(const std::vector<std::string>& words, int line, InputScript::Command& out,
               std::string& error) {
    const auto it = Commands().find(words[0]);
    if (it == Commands().end()) {
        error = fmt::format("line {}: unknown command \"{}\"", line, words[0]);
        return false;
    }
    const Grammar& g = it->second;
    // Counts the command word too: "down" wants 1 + 3 + 0 = 4 words, and the message reports 3
    // arguments. The indexing below relies on this exact count, and a file name containing a space
    // is refused here as an extra word.
    const std::size_t wanted = 1 + static_cast<std::size_t>(g.numbers) + (g.takesWord ? 1 : 0);
    if (words.size() != wanted) {
        error = fmt::format("line {}: \"{}\" takes {} argument(s)", line, words[0], wanted - 1);
        return false;
    }
    out = {};
    out.kind = g.kind;
    out.line = line;
    std::vector<double> numbers;
    for (int i = 0; i < g.numbers; ++i) {
        double v = 0.0;
        if (!ParseNumber(words[1 + static_cast<std::size_t>(i)], v)) {
            error = fmt::format("line {}: \"{}\" is not a number", line, words[1 + i]);
            return false;
        }
        numbers.push_back(v);
    }
    std::size_t n = 0;
    if (g.pointerId) {
        if (numbers[0] < 0 || numbers[0] > 9 || numbers[0] != static_cast<int>(numbers[0])) {
            error = fmt::format("line {}: pointer ids are 0 to 9", line);
            return false;
        }
        out.pointer = static_cast<int>(numbers[n++]);
    }
    // Two numbers left after the pointer id form a position, a single one an amount. "down 2 100
    // 200" gives pointer 2 at (100, 200), "tap 100 200" has no id and starts at the first number,
    // and "scroll 3" gives amount 3.
    if (g.numbers - static_cast<int>(n) >= 2) {
        out.position = {static_cast<float>(numbers[n]), static_cast<float>(numbers[n + 1])};
    } else if (g.numbers > 0) {
        out.amount = numbers[n];
        if ((out.kind == Kind::Wait || out.kind == Kind::Frames) && out.amount < 0) {
            error = fmt::format("line {}: \"{}\" cannot be negative", line, words[0]);
            return false;
        }
    }
    if (g.takesWord) {
        out.text = words.back();
        // Checked here so that the KeyNames().at calls in BeforeFrame find every key.
        if (out.kind == Kind::Key && KeyNames().count(out.text) == 0) {
            error = fmt::format("line {}: unknown key \"{}\"", line, out.text);
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
    InputScript script;
    std::istringstream in(text);
    std::string raw;
    // The count goes up for blank and comment lines as well, so the number in an error matches the
    // line in the file.
    for (int line = 1; std::getline(in, raw); ++line) {
        // A # starts a comment anywhere in the line, even inside a word, so a file name cannot
        // contain one.
        if (const auto hash = raw.find('#'); hash != std::string::npos) {
            raw.erase(hash);
        }
        std::istringstream words(raw);
        // Splitting on white space also drops the carriage return of Windows line endings, which
        // the binary read in Load keeps.
        std::vector<std::string> parts{std::istream_iterator<std::string>(words), {}};
        if (parts.empty()) {
            continue;
        }
        Command c;
        if (!ParseLine(parts, line, c, error)) {
            return std::nullopt;
        }
        script.commands_.push_back(std::move(c));
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file,
                                             std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("cannot read {}", file.string());
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto script = Parse(text, error);
    if (!script) {
        error = fmt::format("{}: {}", file.string(), error);
    }
    return script;
}

void InputScript::BeforeFrame(double now, std::int64_t frame, Actions& actions) {
    // Finishes the tap of an earlier frame before any new command runs, so a following tap or down
    // finds pointer 0 released.
    if (releasePending_) {
        tf::Input::PointerUp(0, tap_.position);
        releasePending_ = false;
    }
    // Commands run back to back within one frame: a down, move and up with no wait between them
    // all arrive before the same step.
    while (next_ < commands_.size() && !quit_) {
        // The small tolerance absorbs rounding in the summed frame times; without it a wait could
        // end one frame late.
        if (waitUntil_ >= 0.0 && now + 1e-9 < waitUntil_) {
            return;
        }
        if (waitFrame_ >= 0 && frame < waitFrame_) {
            return;
        }
        // At most one wait is pending, since no later command is read until it has passed. Both
        // are cleared so that an expired one is not tested again.
        waitUntil_ = -1.0;
        waitFrame_ = -1;
        const Command& c = commands_[next_++];
        switch (c.kind) {
            case Kind::Down:
                tf::Input::PointerDown(c.pointer, c.position);
                break;
            case Kind::Move:
                tf::Input::PointerMove(c.pointer, c.position);
                break;
            case Kind::Up:
                tf::Input::PointerUp(c.pointer, c.position);
                break;
            case Kind::Tap:
                // Pressed in this frame, released before the next one.
                tf::Input::PointerDown(0, c.position);
                // Kept for the release, which must happen at the position of the press. Returning
                // here holds the next command back to the next frame.
                tap_ = c;
                releasePending_ = true;
                return;
            case Kind::Scroll:
                tf::Input::Scroll(static_cast<float>(c.amount));
                break;
            case Kind::Key:
                // Press and release are both sent before the same step, so a script cannot hold a
                // key down.
                tf::Input::KeyEvent(KeyNames().at(c.text), true);
                tf::Input::KeyEvent(KeyNames().at(c.text), false);
                break;
            case Kind::Wait:
                // The loop tests this straight away: "wait 0.5" read at 1.0 s holds the script
                // until 1.5 s, while "wait 0" goes on in the same frame.
                waitUntil_ = now + c.amount;
                break;
            case Kind::Frames:
                // "frames 2" read at frame 10 resumes at frame 12; a fraction is cut off, so 1.5
                // counts as 1.
                waitFrame_ = frame + static_cast<std::int64_t>(c.amount);
                break;
            case Kind::Screenshot:
                actions.Screenshot(c.text);
                break;
            case Kind::Dump:
                actions.DumpState(c.text);
                break;
            case Kind::Quit:
                quit_ = true;
                break;
        }
    }
}
