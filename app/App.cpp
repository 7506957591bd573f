#include "app/App.h"

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <thread>

#include "app/InputScript.h"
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

class ScriptActions : public InputScript::Actions {
  public:
    explicit ScriptActions(Backend& backend) : backend_(backend) {}
    void Screenshot(const std::filesystem::path& file) override { TakeScreenshot(backend_, file); }
    void DumpState(const std::filesystem::path& file) override { game::boot::WriteStateDump(file); }

    static void TakeScreenshot(Backend& backend, const std::filesystem::path& file) {
        if (!backend.Screenshot(file)) {
            tf::LogWarning(
                fmt::format("No picture to capture in this run; {} not written", file.string()));
        }
    }

  private:
    Backend& backend_;
};

}  // namespace

bool AppStopRequested() {
    return g_stopSignal != 0;
}

App::App(AppOptions options, std::unique_ptr<Backend> backend)
    : options_(std::move(options)), backend_(std::move(backend)) {}

int App::Run() {
    InstallStopHandlers();
    std::optional<InputScript> script;
    if (!options_.inputScript.empty()) {
        std::string error;
        script = InputScript::Load(options_.inputScript, error);
        if (!script) {
            tf::LogError(fmt::format("Input script refused: {}", error));
            return 2;
        }
    }
    if (!backend_->Start(options_)) {
        tf::LogError("The window could not be opened");
        return 1;
    }
    if (!options_.scene.empty()) {
        return RunScene(script ? &*script : nullptr);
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
    ScriptActions actions(*backend_);

    using Clock = std::chrono::steady_clock;
    constexpr auto kFramePeriod = std::chrono::microseconds(16667);
    auto last = Clock::now();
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
        if (script) {
            script->BeforeFrame(tf::Time::unscaledTime(), frame, actions);
            // Without a frame count, a scripted run ends with its script.
            if (script->quitRequested() || (options_.frames < 0 && script->finished())) {
                break;
            }
        }
        double dt = options_.fixedDt;
        if (dt <= 0.0) {
            if (!backend_->PacesFrames()) {
                std::this_thread::sleep_until(last + kFramePeriod);
            }
            const auto now = Clock::now();
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        session.Step(dt);
        backend_->Present();
    }
    if (g_stopSignal != 0) {
        tf::Log(fmt::format("Stopped by signal {}; saving", static_cast<int>(g_stopSignal)));
    }
    if (!options_.screenshot.empty()) {
        ScriptActions::TakeScreenshot(*backend_, options_.screenshot);
    }
    if (!options_.dumpState.empty()) {
        game::boot::WriteStateDump(options_.dumpState);
    }
    session.Quit();
    backend_->Stop();
    return 0;
}
