#pragma once

#include <cstdint>

namespace tf {

struct TimeState {
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double fixedDeltaTime = 0.02;
    double timeScale = 1.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

// Frame time as the game reads it. The engine's frame loop writes it; everything else reads.
// During FixedUpdate, deltaTime() is the fixed step.
class Time {
  public:
    static double deltaTimeD() { return state_.deltaTime; }
    static float deltaTime() { return static_cast<float>(state_.deltaTime); }
    static float unscaledDeltaTime() { return static_cast<float>(state_.unscaledDeltaTime); }
    static float fixedDeltaTime() { return static_cast<float>(state_.fixedDeltaTime); }
    static float timeScale() { return static_cast<float>(state_.timeScale); }
    static void SetTimeScale(float scale) { state_.timeScale = scale < 0.0f ? 0.0f : scale; }
    static double time() { return state_.time; }
    static double unscaledTime() { return state_.unscaledTime; }
    static double realtimeSinceStartup() { return state_.unscaledTime; }
    static std::int64_t frameCount() { return state_.frameCount; }
    static bool inFixedStep() { return state_.inFixedStep; }

    // For the frame loop (and tests that drive time by hand).
    static TimeState& Mutable() { return state_; }
    static void Reset() { state_ = TimeState{}; }

  private:
    static inline TimeState state_;
};

}  // namespace tf
