#include "app/App.h"

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Log.h"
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

void ReportUnimplemented(const AppOptions& o) {
    const auto note = [](const char* option) {
        tf::LogWarning(fmt::format("{} is not available in this build yet; ignored", option));
    };
    if (!o.inputScript.empty()) {
        note("--input-script");
    }
    if (!o.screenshot.empty()) {
        note("--screenshot");
    }
    if (!o.dumpState.empty()) {
        note("--dump-state");
    }
}

}  // namespace

App::App(AppOptions options, std::unique_ptr<Backend> backend)
    : options_(std::move(options)), backend_(std::move(backend)) {}

int App::Run() {
    InstallStopHandlers();
    ReportUnimplemented(options_);
    if (!backend_->Start(options_)) {
        tf::LogError("The window could not be opened");
        return 1;
    }
    tf::Log(fmt::format("Save folder: {}", options_.saveDir.string()));
    game::LaunchOptions launch;
    launch.saveDir = options_.saveDir;
    launch.seed = options_.seed;
    launch.ads = options_.ads;
    launch.dev = options_.dev;
    launch.dumpState = options_.dumpState;
    game::GameSession session(launch);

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
    session.Quit();
    backend_->Stop();
    return 0;
}
