#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tf {

// Implemented by components that want the animation events of the animator on their object
// (a lumberjack's "one" and "two", a label's end of animation).
class IAnimationEventReceiver {
  public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view name) = 0;
};

struct AnimatorStateInfo {
    std::string_view name;
    float normalizedTime = 0.0f;  // grows past 1 while a state keeps playing
    float length = 0.0f;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

// Plays the states of a controller on layers: parameters drive transitions, each state runs
// for its length (scaled by the animator's and the state's speed), fires its events at
// normalised times and moves the transforms its tracks name.
class Animator : public Component {
  public:
    std::string controllerPath;  // content path, e.g. "Animator/Lumberjack"
    float speed = 1.0f;
    bool unscaledTime = false;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    // Jumps to a state (cancelling any transition) at a normalised time (0 = its start).
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    // Back to the defaults: parameters, default states from their first frame.
    void Rebind();
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    bool IsPlaying(std::string_view state, int layer = 0) const;

    // One evaluation step of `dt` seconds (the engine calls UpdateAll once per frame).
    void Advance(float dt);
    static void UpdateAll(float deltaTime, float unscaledDeltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct LayerState {
        int state = 0;
        float time = 0.0f;  // normalised
        int next = -1;      // cross-fading into this state
        float nextTime = 0.0f;
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
        bool fresh = true;  // events at time 0 fire on the first step
    };
    int Param(std::string_view name, AnimatorParamType type) const;
    bool ConditionsHold(const AnimatorTransition& t);
    void ConsumeTriggers(const AnimatorTransition& t);
    void StepLayer(std::size_t index, float dt);
    void FireEvents(const AnimatorState& st, float from, float to, bool fresh);
    void ApplyTracks(const AnimatorState& st, float time, const AnimatorState* next, float nextTime,
                     float weight);
    GameObject* TrackTarget(const std::string& path);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> params_;
    std::vector<LayerState> layers_;
    std::vector<std::pair<std::string, Handle<GameObject>>> targets_;
};

}  // namespace tf
