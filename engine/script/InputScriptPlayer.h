#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/script/InputScript.h"

namespace tf {

// What a script needs from the game and the platform. Unset hooks make their steps log a
// warning and do nothing.
struct InputScriptHooks {
    // Screen position (pixels, origin bottom left) of the object at `path`, if it exists.
    std::function<std::optional<glm::vec2>(std::string_view path)> locate;
    // Asked to write a PNG of the frame about to be drawn.
    std::function<void(const std::filesystem::path&)> screenshot;
    // Asked to write the game state.
    std::function<void(const std::filesystem::path&)> dump;
    std::function<void()> quit;
};

// Plays a script into Input, one frame at a time: call BeforeFrame before each engine step with
// that frame's delta time. Steps run until a wait blocks; a wait of N frames lets N frames run
// without steps, a wait of S seconds lets frames run until S seconds of frame time have passed.
class InputScriptPlayer {
  public:
    InputScriptPlayer(InputScript script, InputScriptHooks hooks);

    void BeforeFrame(double deltaTime);
    bool finished() const { return next_ >= script_.steps.size() && !Waiting(); }

  private:
    bool Waiting() const {
        return framesLeft_ > 0 || secondsLeft_ > kEpsilon || waitFor_ != nullptr;
    }
    // A `waitfor` ends when its object can be found on screen, or, with one error line, when
    // its time is up.
    void CheckWaitFor();
    void Run(const ScriptStep& step);
    std::optional<glm::vec2> Resolve(const ScriptStep& step) const;

    static constexpr double kEpsilon = 1e-9;
    InputScript script_;
    InputScriptHooks hooks_;
    std::size_t next_ = 0;
    int framesLeft_ = 0;
    double secondsLeft_ = 0.0;
    const ScriptStep* waitFor_ = nullptr;
    std::array<std::optional<glm::vec2>, 10> pressedAt_{};  // by pointer id
};

}  // namespace tf
