#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/script/InputScriptPlayer.h"

class Backend;

// Plays a run's input script (docs/cli.md) through the engine's script player, with the app's
// answers to "where is this object", "take a picture" and "write the state".
class ScriptRunner {
  public:
    // Loads and parses the script; nullptr (the line already logged) when it is refused.
    static std::unique_ptr<ScriptRunner> Load(
        const std::filesystem::path& file, Backend& backend,
        std::function<void(const std::filesystem::path&)> dump);

    void BeforeFrame(double deltaTime) { player_->BeforeFrame(deltaTime); }
    bool finished() const { return player_->finished(); }
    bool quitRequested() const { return quit_; }

    // Writes a screenshot through the backend, or says why there is none.
    static void TakeScreenshot(Backend& backend, const std::filesystem::path& file);

  private:
    ScriptRunner() = default;
    std::optional<tf::InputScriptPlayer> player_;
    bool quit_ = false;
};
