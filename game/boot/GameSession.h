#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "game/core/LaunchOptions.h"

namespace game {

class Launch;

// One run of the game: the save store opened in the save folder, the engine with its scene,
// content wired to the assets, and the launch object that boots everything. The executable
// and the test harness both start the game through this.
class GameSession {
  public:
    explicit GameSession(const LaunchOptions& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // One frame of `seconds`, then the store's periodic flush.
    void Step(double seconds);
    // The app quits: the offline clock and the save point run.
    void Quit();
    void Focus(bool focus);
    void Pause(bool paused);

    tf::Engine& engine() { return *engine_; }
    Launch* launch() const;

  private:
    std::unique_ptr<tf::Engine> engine_;
};

}  // namespace game
