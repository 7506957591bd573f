#pragma once

#include "app/Backend.h"

// No window, no audio, no input: the game runs on the engine alone.
class NullBackend : public Backend {
  public:
    bool Start(const AppOptions&) override { return true; }
    void PollEvents(BackendEvents&) override {}
    bool Present() override { return false; }
    bool Screenshot(const std::filesystem::path&) override { return false; }
    void Stop() override {}
};
