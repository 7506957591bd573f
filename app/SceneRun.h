#pragma once

#include <memory>
#include <string>

#include "app/AppRun.h"
#include "engine/core/Engine.h"

// A content scene (--scene) shown on a bare engine, without the game and without a save.
class SceneRun : public AppRun {
  public:
    // nullptr (with an error line) when the scene cannot be loaded.
    static std::unique_ptr<SceneRun> Load(const std::string& scene);
    void Step(double seconds) override { engine_.Step(seconds); }
    void OnLifecycle(const BackendEvents::Lifecycle&) override {}
    int Finish() override { return 0; }

  private:
    SceneRun() = default;
    tf::Engine engine_;
};
