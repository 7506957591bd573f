#pragma once

#include <memory>

#include "app/AppOptions.h"
#include "app/Backend.h"

class AppRun;
class ScriptRunner;

// Whether SIGINT or SIGTERM asked the run to end.
bool AppStopRequested();

// Runs the game (or a content scene): boots it, steps frames until the frame count is reached,
// the backend asks to quit, the script ends or SIGINT / SIGTERM arrives, then ends the run
// (screenshot, state dump, quit save point).
class App {
  public:
    App(AppOptions options, std::unique_ptr<Backend> backend);
    int Run();

  private:
    std::unique_ptr<AppRun> MakeRun();
    // The one frame loop.
    void Loop(AppRun& run, ScriptRunner* script);

    AppOptions options_;
    std::unique_ptr<Backend> backend_;
    bool scriptDumpFailed_ = false;
};
