#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace tf {

class PhysicsWorld;
class Scene;
class TweenManager;
class UiSystem;

// Where a subsystem's hook runs within a frame.
enum class FramePhase {
    FrameStart,       // input is read here
    FixedStep,        // after the components' FixedUpdate of each fixed step (the physics step)
    AfterUpdate,      // after Update, before routines (tweens)
    AfterLateUpdate,  // after LateUpdate, before deferred destroys (animation, particles)
    FrameEnd,         // after deferred destroys (rendering reads the finished frame)
};

// Owns the scene, the routines and the frame loop. One frame:
//   input → UI pointer events → FrameStart hooks → fixed steps (0.02 s of scaled time each, bounded
//   catch-up) → Start → Update → tweens → AfterUpdate hooks → routines → LateUpdate → UI layout →
//   AfterLateUpdate hooks → deferred destroys → FrameEnd hooks.
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    Scene& scene() { return *scene_; }
    RoutineScheduler& routines() { return *routines_; }
    TweenManager& tweens() { return *tweens_; }
    UiSystem& ui() { return *ui_; }
    // The physics world, made on first use and stepped after the fixed-step hooks.
    PhysicsWorld& physics();

    // Runs one frame that took `realSeconds` of wall time.
    void Step(double realSeconds);

    using Hook = std::function<void()>;
    // Hooks of one phase run in ascending `order`, then in the order added. Returns an id.
    int AddHook(FramePhase phase, Hook hook, int order = 0);
    void RemoveHook(int id);

    void SetMaxFixedStepsPerFrame(int steps) { maxFixedSteps_ = steps < 1 ? 1 : steps; }
    // Longest scaled frame the game sees; a longer frame (a stall) is cut to it.
    void SetMaximumDeltaTime(double seconds) { maximumDeltaTime_ = seconds; }
    void SetFixedDeltaTime(double seconds);

  private:
    struct HookEntry {
        int id;
        FramePhase phase;
        int order;
        Hook hook;
    };
    void RunHooks(FramePhase phase);

    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::vector<HookEntry> hooks_;
    int nextHookId_ = 1;
    double fixedAccumulator_ = 0.0;
    double fixedTime_ = 0.0;
    double frameTime_ = 0.0;
    int maxFixedSteps_ = 8;
    double maximumDeltaTime_ = 1.0 / 3.0;
};

}  // namespace tf
