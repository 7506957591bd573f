#pragma once

#include <filesystem>

#include "app/AppRun.h"
#include "game/boot/GameSession.h"

struct AppOptions;

// The game itself: a session on the save folder, ended by the state dump (when asked for) and
// the quit save point.
class GameRun : public AppRun {
  public:
    // The player's battery-saver switch (1: real-time frames capped at 30 a second).
    static constexpr const char* kBatterySaverKey = "BatterySaver";

    explicit GameRun(const AppOptions& options);
    void Step(double seconds) override;
    void OnLifecycle(const BackendEvents::Lifecycle& event) override;
    int Finish() override;

    // Writes the state dump, whatever goes wrong inside it; false (with a line) on failure.
    static bool Dump(const std::filesystem::path& file);

  private:
    // Once the game has booted and its first world has settled: the parsed content files that
    // every loader already copied into its own form are let go, and the heap is trimmed.
    void ReleaseLoadCaches();

    game::GameSession session_;
    int framesSinceBoot_ = 0;
    bool cachesReleased_ = false;
    std::filesystem::path dumpState_;
};
