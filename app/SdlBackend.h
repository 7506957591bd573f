#pragma once

#include <memory>

#include "app/Backend.h"
#include "platform/WindowBackend.h"

// The desktop backend: an SDL window with the OpenGL renderer and SDL_mixer audio. It draws
// the engine's current scene.
class SdlBackend : public Backend {
  public:
    bool Start(const AppOptions& options) override;
    void PollEvents(BackendEvents& events) override;
    bool Present() override;
    bool Screenshot(const std::filesystem::path& file) override;
    void Stop() override;

  private:
    std::unique_ptr<tf::platform::WindowBackend> window_;
    BackendEvents pending_;
};
