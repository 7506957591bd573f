#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "app/App.h"
#include "app/InputScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefab/Prefab.h"

namespace {

class SceneActions : public InputScript::Actions {
  public:
    explicit SceneActions(Backend& backend) : backend_(backend) {}
    void Screenshot(const std::filesystem::path& file) override {
        if (!backend_.Screenshot(file)) {
            tf::LogWarning(
                fmt::format("No picture to capture in this run; {} not written", file.string()));
        }
    }
    void DumpState(const std::filesystem::path& file) override {
        tf::LogWarning(
            fmt::format("A test scene has no game state; {} not written", file.string()));
    }

  private:
    Backend& backend_;
};

}  // namespace

int App::RunScene(InputScript* script) {
    tf::Engine engine;
    tf::Input::SetScreenSize(
        {static_cast<float>(options_.width), static_cast<float>(options_.height)});
    const std::string path = "Scene/" + options_.scene;
    if (!tf::PrefabLibrary::Instance().LoadSceneContent(path)) {
        tf::LogError(fmt::format("Scene {} could not be loaded", path));
        backend_->Stop();
        return 1;
    }
    tf::Log(fmt::format("Showing scene {}", path));
    SceneActions actions(*backend_);
    using Clock = std::chrono::steady_clock;
    constexpr auto kFramePeriod = std::chrono::microseconds(16667);
    auto last = Clock::now();
    BackendEvents events;
    for (std::int64_t frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
        events = {};
        backend_->PollEvents(events);
        if (events.quitRequested || AppStopRequested()) {
            break;
        }
        if (script != nullptr) {
            script->BeforeFrame(tf::Time::unscaledTime(), frame, actions);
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
        engine.Step(dt);
        backend_->Present();
    }
    if (!options_.screenshot.empty()) {
        actions.Screenshot(options_.screenshot);
    }
    backend_->Stop();
    return 0;
}
