#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A scripted session (docs/cli.md): pointer events, waits, screenshots and state dumps, run
// in order against the frame loop. Loaded whole before the run, so a typo fails at start.
class InputScript {
  public:
    struct Command {
        enum class Kind { Down, Move, Up, Tap, Scroll, Key, Wait, Frames, Screenshot, Dump, Quit };
        Kind kind;
        int line = 0;
        int pointer = 0;
        glm::vec2 position{0.0f};
        double amount = 0.0;  // seconds, frames or scroll notches
        std::string text;     // key name or file
    };

    // What the script asks of the app while it runs.
    class Actions {
      public:
        virtual ~Actions() = default;
        virtual void Screenshot(const std::filesystem::path& file) = 0;
        virtual void DumpState(const std::filesystem::path& file) = 0;
    };

    // Parses `text`; on an error returns nullopt and sets `error` ("line 3: ...").
    static std::optional<InputScript> Parse(const std::string& text, std::string& error);
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);

    // Runs every command that is due before the frame that starts at game time `now` (seconds
    // since start) and is frame number `frame`.
    void BeforeFrame(double now, std::int64_t frame, Actions& actions);
    bool finished() const { return next_ >= commands_.size() && !releasePending_; }
    bool quitRequested() const { return quit_; }
    const std::vector<Command>& commands() const { return commands_; }

  private:
    std::vector<Command> commands_;
    std::size_t next_ = 0;
    double waitUntil_ = -1.0;
    std::int64_t waitFrame_ = -1;
    bool releasePending_ = false;  // the second half of a tap, one frame later
    Command tap_{};
    bool quit_ = false;
};
