#pragma once

#include "engine/core/Routine.h"
#include "game/core/SingletonMonoBehavior.h"

namespace game {

// The one long-lived launch object: boots the game (tables, then every manager in order, then
// state Main), drives the per-frame and fixed-step ticks, and saves when the app is paused,
// loses focus or quits.
class Launch : public SingletonMonoBehavior<Launch> {
  public:
    static constexpr const char* kName = "Launch";

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // App lifecycle, forwarded by the platform backend.
    void OnApplicationQuit();
    void OnApplicationFocus(bool focus);
    void OnApplicationPause(bool paused);

    // The save point: values kept in memory are written, SaveGame is sent, the store flushed.
    static void SaveData();

    bool initialised() const { return initialised_; }

  protected:
    void OnSingletonAwake() override;

  private:
    tf::Routine InitClient();
    void InitLogic();

    bool started_ = false;
    bool initialised_ = false;
};

}  // namespace game
