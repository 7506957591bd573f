#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace tf {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine()
    : routines_(std::make_unique<RoutineScheduler>()),
      scene_(std::make_unique<Scene>()),
      tweens_(std::make_unique<TweenManager>()),
      ui_(std::make_unique<UiSystem>()) {
    Time::Reset();
    Input::Reset();
    Scene::SetCurrent(scene_.get());
    if (g_engine == nullptr) {
        g_engine = this;
    }
}

Engine::~Engine() {
    // Objects go first (their OnDestroy may stop routines), then the routines.
    tweens_->KillAll();
    scene_->DestroyAll();
    routines_->StopEverything();
    if (Scene::Current() == scene_.get()) {
        Scene::SetCurrent(nullptr);
    }
    if (g_engine == this) {
        g_engine = nullptr;
    }
}

PhysicsWorld& Engine::physics() {
    if (physics_ == nullptr) {
        physics_ = std::make_unique<PhysicsWorld>();
        // Late in the fixed step: velocities set by other fixed-step hooks apply this step.
        AddHook(
            FramePhase::FixedStep, [this] { physics_->Step(Time::fixedDeltaTime()); }, 1000);
    }
    return *physics_;
}

Engine* Engine::Current() {
    return g_engine;
}

void Engine::SetFixedDeltaTime(double seconds) {
    if (seconds > 0.0) {
        Time::Mutable().fixedDeltaTime = seconds;
    }
}

int Engine::AddHook(FramePhase phase, Hook hook, int order) {
    const int id = nextHookId_++;
    HookEntry entry{id, phase, order, std::move(hook)};
    auto at =
        std::upper_bound(hooks_.begin(), hooks_.end(), entry, [](const auto& a, const auto& b) {
            return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
        });
    hooks_.insert(at, std::move(entry));
    return id;
}

void Engine::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const HookEntry& h) { return h.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
    // Index loop: a hook may add or remove hooks; changes take effect from the next frame's
    // view of the list as far as positions allow.
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase == phase) {
            hooks_[i].hook();
        }
    }
}

void Engine::Step(double realSeconds) {
    TimeState& t = Time::Mutable();
    const double unscaled = std::max(0.0, realSeconds);
    t.unscaledDeltaTime = unscaled;
    t.unscaledTime += unscaled;
    const double scaled = std::min(unscaled, maximumDeltaTime_) * t.timeScale;
    ++t.frameCount;

    Input::BeginFrame();
    ui_->ProcessPointers();
    RunHooks(FramePhase::FrameStart);

    fixedAccumulator_ += scaled;
    const double fixedDt = t.fixedDeltaTime;
    int steps = 0;
    // A small tolerance keeps a frame of exactly one step from being rounded away.
    while (fixedAccumulator_ + 1e-9 >= fixedDt && steps < maxFixedSteps_) {
        fixedAccumulator_ -= fixedDt;
        fixedTime_ += fixedDt;
        ++steps;
        t.inFixedStep = true;
        t.deltaTime = fixedDt;
        t.time = fixedTime_;
        scene_->RunFixedUpdate();
        RunHooks(FramePhase::FixedStep);
        t.inFixedStep = false;
    }
    if (steps == maxFixedSteps_ && fixedAccumulator_ >= fixedDt) {
        fixedAccumulator_ = 0.0;  // bounded catch-up: a long stall is not replayed
        fixedTime_ = frameTime_ + scaled;
    }

    frameTime_ += scaled;
    t.deltaTime = scaled;
    t.time = frameTime_;
    scene_->RunStarts();
    scene_->RunUpdate();
    tweens_->Update(static_cast<float>(scaled), static_cast<float>(unscaled));
    Animator::UpdateAll(static_cast<float>(scaled), static_cast<float>(unscaled));
    RunHooks(FramePhase::AfterUpdate);
    routines_->Tick(t.time, t.unscaledTime);
    scene_->RunLateUpdate();
    ui_->UpdateLayout();
    RunHooks(FramePhase::AfterLateUpdate);
    scene_->FlushDestroyed();
    RunHooks(FramePhase::FrameEnd);
}

}  // namespace tf
