#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "game/boot/GameSession.h"
#include "support/TempDir.h"

namespace tf::test {

// Boots the real game headless (real tables, managers and prefabs) in a fresh save folder and
// steps it with a fixed frame time. Everything it built is torn down on destruction: the scene,
// every singleton and the save store, so the next test starts from a fresh game.
//   GameHarness game;
//   ASSERT_TRUE(game.BootToMain());
//   game.StepSeconds(10.0);
class GameHarness {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    // `saveDir` empty: a fresh temporary folder. Give one to reopen a save written before.
    explicit GameHarness(std::filesystem::path saveDir = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    void StepFrames(int frames, double seconds = kFrameSeconds);
    void StepSeconds(double seconds, double frameSeconds = kFrameSeconds);
    // Steps until the game state is Main; false if it is not reached within `maxFrames`.
    bool BootToMain(int maxFrames = 600);

    // Pointer input, as the platform would feed it; it arrives with the next frame.
    void Tap(float x, float y);  // press in the next frame, release in the one after
    void PointerDown(float x, float y, int pointer = 0);
    void PointerMove(float x, float y, int pointer = 0);
    void PointerUp(float x, float y, int pointer = 0);

    game::GameSession& session() { return *session_; }
    const std::filesystem::path& saveDir() const { return saveDir_; }
    // Every line logged since the harness was created.
    const LogCapture& log() const { return log_; }
    // Error lines, leaving out the HUD windows' missing layouts (the HUD is not built yet; the
    // window manager reports each missing window when play starts).
    int UnexpectedErrors() const;

  private:
    LogCapture log_;
    std::unique_ptr<TempDir> temp_;
    std::filesystem::path saveDir_;
    std::unique_ptr<game::GameSession> session_;
};

}  // namespace tf::test
