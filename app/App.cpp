/*
 * Boots a run, drives its frame loop and shuts it down, turning failures into an exit code. Run
 * checks the input script and the save folder first, so a refusal (code 2) comes before the
 * backend starts. The game or scene is then built, stepped by Loop and asked to Finish, and only
 * then is the backend stopped. SIGINT and SIGTERM reach the loop through one global flag that it
 * polls each frame.
 */
#include "app/App.h"

#include <fmt/format.h>

#include <csignal>
#include <string>
#include <system_error>

#include "app/FrameClock.h"
#include "app/GameRun.h"
#include "app/SceneRun.h"
#include "app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

// Only stores the number, since little else is allowed inside a signal handler; the loop acts on
// it at its next check.
extern "C" void OnStopSignal(int signal) {
    g_stopSignal = signal;
}

void InstallStopHandlers() {
    // Zeroed flags leave the handler installed after it fires, so a second Ctrl+C just stores the
    // number again.
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// A save folder the game cannot write would keep the player's progress in memory only, to be
// lost at quit: refuse to start instead.
bool SaveDirUsable(const std::filesystem::path& dir) {
    std::error_code ec;
    if (dir.empty()) {
        tf::LogError("Save folder: an empty path is not a folder");
        return false;
    }
    std::filesystem::create_directories(dir, ec);
    // This test decides, not ec: create_directories also returns false for a folder that already
    // exists, so its result is ignored and ec only supplies the message.
    if (!std::filesystem::is_directory(dir)) {
        tf::LogError(fmt::format("Save folder {} cannot be used: {}", dir.string(),
                                 ec ? ec.message() : std::string("it is not a folder")));
        return false;
    }
    return true;
}

}  // namespace

bool AppStopRequested() {
    return g_stopSignal != 0;
}

App::App(AppOptions options, std::unique_ptr<Backend> backend)
    : options_(std::move(options)), backend_(std::move(backend)) {}

std::unique_ptr<AppRun> App::MakeRun() {
    if (!options_.scene.empty()) {
        return SceneRun::Load(options_.scene);
    }
    tf::Log(fmt::format("Save folder: {}", options_.saveDir.string()));
    return std::make_unique<GameRun>(options_);
}

int App::Run() {
    InstallStopHandlers();
    std::unique_ptr<ScriptRunner> script;
    if (!options_.inputScript.empty()) {
        script = ScriptRunner::Load(options_.inputScript, *backend_, [this](const auto& file) {
            // Dump stands first so that it still runs after an earlier dump failed; the other way
            // round, || would skip it.
            scriptDumpFailed_ = !GameRun::Dump(file) || scriptDumpFailed_;
        });
        if (!script) {
            tf::LogError("Input script refused");
            return 2;
        }
    }
    if (options_.scene.empty() && !SaveDirUsable(options_.saveDir)) {
        return 2;
    }
    if (!backend_->Start(options_)) {
        tf::LogError("The window could not be opened");
        return 1;
    }
    std::unique_ptr<AppRun> run = MakeRun();
    if (!run) {
        backend_->Stop();
        return 1;
    }
    // After the run's engine exists: a new engine resets the input state.
    tf::Input::SetScreenSize(
        {static_cast<float>(options_.width), static_cast<float>(options_.height)});
    Loop(*run, script.get());
    if (g_stopSignal != 0) {
        tf::Log(fmt::format("Stopped by signal {}; saving", static_cast<int>(g_stopSignal)));
    }
    if (!options_.screenshot.empty()) {
        ScriptRunner::TakeScreenshot(*backend_, options_.screenshot);
    }
    int code = run->Finish();
    // A failed script dump only turns success into 1; a failure code from Finish is kept.
    if (code == 0 && scriptDumpFailed_) {
        code = 1;
    }
    backend_->Stop();
    return code;
}

void App::Loop(AppRun& run, ScriptRunner* script) {
    FrameClock clock(options_.fixedDt);
    BackendEvents events;
    bool displayPaced = false;
    // A count of 0 steps no frame at all, and a negative one sets no limit.
    for (std::int64_t frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
        events = {};
        backend_->PollEvents(events);
        for (const auto& e : events.lifecycle) {
            run.OnLifecycle(e);
        }
        // Tested after the lifecycle events are passed on, so a focus or pause change arriving
        // together with the quit still reaches the run, though the frame is not stepped.
        if (events.quitRequested || g_stopSignal != 0) {
            break;
        }
        const double dt = clock.Next(displayPaced);
        if (script != nullptr) {
            script->BeforeFrame(dt);
            // Without a frame count, a scripted run ends with its script.
            if (script->quitRequested() || (options_.frames < 0 && script->finished())) {
                break;
            }
        }
        run.Step(dt);
        displayPaced = backend_->Present();
    }
}
