/*
 * Adapts the platform window to the app's backend interface. The window's callbacks collect focus,
 * pause and quit notices in pending_, and PollEvents passes them on in arrival order. PollEvents
 * uses window_ unchecked, so it needs a Start that returned true and no Stop since.
 */
#include "app/SdlBackend.h"

#include "app/AppOptions.h"
#include "engine/scene/Scene.h"

bool SdlBackend::Start(const AppOptions& options) {
    tf::platform::EventPump::Callbacks callbacks;
    callbacks.focus = [this](bool focused) {
        pending_.lifecycle.push_back({BackendEvents::Kind::Focus, focused});
    };
    callbacks.pause = [this](bool paused) {
        pending_.lifecycle.push_back({BackendEvents::Kind::Pause, paused});
    };
    callbacks.quit = [this] { pending_.quitRequested = true; };
    window_ = tf::platform::WindowBackend::Start({options.width, options.height}, callbacks);
    return window_ != nullptr;
}

void SdlBackend::PollEvents(BackendEvents& events) {
    window_->Poll();
    // A quit the caller already holds is kept; clearing pending_ below keeps a notice from being
    // delivered twice.
    events.quitRequested = events.quitRequested || pending_.quitRequested;
    events.lifecycle.insert(events.lifecycle.end(), pending_.lifecycle.begin(),
                            pending_.lifecycle.end());
    pending_ = {};
}

bool SdlBackend::Present() {
    tf::Scene* scene = tf::Scene::Current();
    // False also means that a drawn frame was not paced by the window.
    return scene != nullptr && window_->Present(*scene) && window_->PacesFrames();
}

bool SdlBackend::Screenshot(const std::filesystem::path& file) {
    tf::Scene* scene = tf::Scene::Current();
    return scene != nullptr && window_->Screenshot(*scene, file);
}

void SdlBackend::Stop() {
    window_.reset();
}
