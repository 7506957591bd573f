/*
 * Shows a content scene on an engine of its own, without the game. RunScene loads the scene, then
 * repeats poll, script, step and present until the frame count, a quit request, a stop signal or
 * the script ends it. The screenshot, if asked for, is taken after the loop and before the backend
 * stops.
 */
#include <fmt/format.h>

#include "app/App.h"
#include "app/FrameClock.h"
#include "app/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefab/Prefab.h"

int App::RunScene(ScriptRunner* script) {
    // Must exist before the screen size is set, because a new engine resets the input state.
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
    FrameClock clock(options_.fixedDt, backend_->PacesFrames());
    BackendEvents events;
    for (std::int64_t frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
        events = {};
        backend_->PollEvents(events);
        if (events.quitRequested || AppStopRequested()) {
            break;
        }
        const double dt = clock.Next();
        if (script != nullptr) {
            script->BeforeFrame(dt);
            // With a frame count, a finished script does not end the run; only its quit command
            // does.
            if (script->quitRequested() || (options_.frames < 0 && script->finished())) {
                break;
            }
        }
        engine.Step(dt);
        backend_->Present();
    }
    if (!options_.screenshot.empty()) {
        ScriptRunner::TakeScreenshot(*backend_, options_.screenshot);
    }
    backend_->Stop();
    return 0;
}
