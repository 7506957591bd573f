#include "app/App.h"
#include "app/FrameClock.h"

#include <fmt/format.h>

#include <csignal>
#include <optional>
#include <string>

#include "app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/BootOrder.h"
#include "game/core/GameSession.h"

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void OnStopSignal(int signal) {
    g_stopSignal = signal;
}

void InstallStopHandlers() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

bool AppStopRequested() {
    return g_stopSignal != 0;
}

App::App(AppOptions options, std::unique_ptr<Backend> backend)
    : options_(std::move(options)), backend_(std::move(backend)) {}

int App::Run() {
    InstallStopHandlers();
    std::unique_ptr<ScriptRunner> script;
    if (!options_.inputScript.empty()) {
        script = ScriptRunner::Load(
            options_.inputScript, *backend_,
            [](const std::filesystem::path& file) { game::boot::WriteStateDump(file); });
        if (!script) {
            tf::LogError("Input script refused");
            return 2;
        }
    }
    if (!backend_->Start(options_)) {
        tf::LogError("The window could not be opened");
        return 1;
    }
    if (!options_.scene.empty()) {
        return RunScene(script.get());
    }
    tf::Log(fmt::format("Save folder: {}", options_.saveDir.string()));
    game::LaunchOptions launch;
    launch.saveDir = options_.saveDir;
    launch.seed = options_.seed;
    launch.ads = options_.ads;
    launch.dev = options_.dev;
    launch.dumpState = options_.dumpState;
    game::GameSession session(launch);
    tf::Input::SetScreenSize(
        {static_cast<float>(options_.width), static_cast<float>(options_.height)});

    FrameClock clock(options_.fixedDt, backend_->PacesFrames());
    BackendEvents events;
    for (std::int64_t frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
        events = {};
        backend_->PollEvents(events);
        for (const auto& e : events.lifecycle) {
            if (e.kind == BackendEvents::Kind::Focus) {
                session.Focus(e.value);
            } else {
                session.Pause(e.value);
            }
        }
        if (events.quitRequested || g_stopSignal != 0) {
            break;
        }
        const double dt = clock.Next();
        if (script) {
            script->BeforeFrame(dt);
            // Without a frame count, a scripted run ends with its script.
            if (script->quitRequested() || (options_.frames < 0 && script->finished())) {
                break;
            }
        }
        session.Step(dt);
        backend_->Present();
    }
    if (g_stopSignal != 0) {
        tf::Log(fmt::format("Stopped by signal {}; saving", static_cast<int>(g_stopSignal)));
    }
    if (!options_.screenshot.empty()) {
        ScriptRunner::TakeScreenshot(*backend_, options_.screenshot);
    }
    if (!options_.dumpState.empty()) {
        game::boot::WriteStateDump(options_.dumpState);
    }
    session.Quit();
    backend_->Stop();
    return 0;
}
