#pragma once

#include <memory>

#include "app/AppOptions.h"
#include "app/Backend.h"

// Runs the game: boots a session, steps frames until the frame count is reached, the backend
// asks to quit or SIGINT / SIGTERM arrives, then runs the quit save point.
// Whether SIGINT or SIGTERM asked the run to end.
bool AppStopRequested();

class App {
  public:
    App(AppOptions options, std::unique_ptr<Backend> backend);
    int Run();

  private:
    // Shows a content scene (--scene) on a bare engine, without the game.
    int RunScene(class ScriptRunner* script);

    AppOptions options_;
    std::unique_ptr<Backend> backend_;
};
