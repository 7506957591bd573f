/*
 * Runs animator controllers on game objects. Enabled animators sit in one shared list that
 * UpdateAll walks, and each advances its layers in order. A layer step moves the state's
 * normalised time, fires the events it passed, then continues a cross-fade or looks for a
 * transition, and finally writes the sampled tracks to the transforms. Parameters live in one
 * float array shared by the layers and indexed like the controller's list, so Rebind must rebuild
 * both arrays whenever the controller changes. Event receivers are called in the middle of a step
 * and may call back into the animator, which is why state is re-checked after them.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"

namespace tf {
namespace {

// Raw pointers in the order the animators were enabled. OnEnable and OnDisable must stay paired: a
// missed removal would leave a dangling pointer, a double add would advance the animator twice a
// frame.
std::vector<Animator*>& Active() {
    static std::vector<Animator*> active;
    return active;
}

// Needs at least one key and keys sorted by time, which the parser provides. Times outside the
// keys hold the first or last value. With keys at 0.0 and 0.5, t = 0.25 gives f = 0.5, halfway
// between them. Two keys at the same time make a step: the earlier value applies up to and
// including that time, the later one just after it.
glm::vec3 Sample(const AnimationTrack& track, float t) {
    const auto& k = track.keys;
    if (t <= k.front().x) {
        return glm::vec3(k.front().y, k.front().z, k.front().w);
    }
    for (std::size_t i = 1; i < k.size(); ++i) {
        if (t <= k[i].x) {
            const float span = k[i].x - k[i - 1].x;
            const float f = span > 0.0f ? (t - k[i - 1].x) / span : 1.0f;
            return glm::mix(glm::vec3(k[i - 1].y, k[i - 1].z, k[i - 1].w),
                            glm::vec3(k[i].y, k[i].z, k[i].w), f);
        }
    }
    return glm::vec3(k.back().y, k.back().z, k.back().w);
}

// Where in the clip a normalised time falls: looping states wrap, others hold the last frame.
float ClipTime(const AnimatorState& st, float t) {
    if (st.loop) {
        // 1.25 becomes 0.25 and exactly 1.0 becomes 0.0, so a looping state never samples its very
        // end.
        return t - std::floor(t);
    }
    return std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

void Animator::Awake() {
    // A controller set before Awake wins over the path. After a failed load the controller stays
    // null, which leaves no layers and makes Advance do nothing.
    if (!controller_ && !controllerPath.empty()) {
        auto c = AnimatorController::Load(controllerPath);
        if (!c) {
            LogError(fmt::format("Animator on '{}': controller {} could not be loaded",
                                 gameObject().name(), controllerPath));
        }
        SetController(std::move(c));
    }
}

void Animator::OnEnable() {
    Active().push_back(this);
}

void Animator::OnDisable() {
    std::erase(Active(), this);
}

void Animator::UpdateAll(float deltaTime, float unscaledDeltaTime) {
    // Index loop: an animation event may enable or disable animators.
    auto& active = Active();
    // The size is read again on each pass, so an animator enabled by an event during this loop is
    // appended and still advances in the same frame.
    for (std::size_t i = 0; i < active.size(); ++i) {
        Animator* a = active[i];
        a->Advance(a->unscaledTime ? unscaledDeltaTime : deltaTime);
    }
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // The cached targets belong to the paths of the old controller's tracks; the new one fills the
    // list again on demand.
    targets_.clear();
    Rebind();
}

// Sizes params_ and layers_ to match the controller index for index; the rest of the class uses
// controller indices on them unchecked. No transform is written here, so the pose changes only at
// the next step or Play.
void Animator::Rebind() {
    params_.clear();
    layers_.clear();
    if (!controller_) {
        return;
    }
    for (const auto& p : controller_->params) {
        // Triggers start unset whatever default the content declares.
        params_.push_back(p.type == AnimatorParamType::Trigger ? 0.0f : p.defaultValue);
    }
    for (const auto& l : controller_->layers) {
        LayerState s;
        s.state = l.defaultState;
        layers_.push_back(s);
    }
}

// Turns a name into an index into params_, or -1 with a warning when there is no controller, no
// such name or a different type. Setters then do nothing and getters return zero or false.
int Animator::Param(std::string_view name, AnimatorParamType type) const {
    const int i = controller_ ? controller_->FindParam(name) : -1;
    if (i < 0 || controller_->params[static_cast<std::size_t>(i)].type != type) {
        LogWarning(fmt::format("Animator on '{}': no parameter '{}' of that type",
                               attached() ? gameObject().name() : std::string(), name));
        return -1;
    }
    return i;
}

void Animator::SetFloat(std::string_view name, float v) {
    if (int i = Param(name, AnimatorParamType::Float); i >= 0) {
        params_[static_cast<std::size_t>(i)] = v;
    }
}
void Animator::SetInteger(std::string_view name, int v) {
    if (int i = Param(name, AnimatorParamType::Int); i >= 0) {
        // Integers share the float array, so they are exact only up to 16777216 in magnitude.
        params_[static_cast<std::size_t>(i)] = static_cast<float>(v);
    }
}
void Animator::SetBool(std::string_view name, bool v) {
    if (int i = Param(name, AnimatorParamType::Bool); i >= 0) {
        params_[static_cast<std::size_t>(i)] = v ? 1.0f : 0.0f;
    }
}
void Animator::SetTrigger(std::string_view name) {
    if (int i = Param(name, AnimatorParamType::Trigger); i >= 0) {
        // Stays set until a transition that tests it is taken, or until ResetTrigger or Rebind.
        // One set during a cross-fade therefore waits for the fade to end.
        params_[static_cast<std::size_t>(i)] = 1.0f;
    }
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Param(name, AnimatorParamType::Trigger); i >= 0) {
        params_[static_cast<std::size_t>(i)] = 0.0f;
    }
}
float Animator::GetFloat(std::string_view name) const {
    const int i = Param(name, AnimatorParamType::Float);
    return i >= 0 ? params_[static_cast<std::size_t>(i)] : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = Param(name, AnimatorParamType::Int);
    return i >= 0 ? static_cast<int>(params_[static_cast<std::size_t>(i)]) : 0;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = Param(name, AnimatorParamType::Bool);
    return i >= 0 && params_[static_cast<std::size_t>(i)] != 0.0f;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) {
        return;
    }
    const int s = controller_->layers[static_cast<std::size_t>(layer)].FindState(state);
    if (s < 0) {
        LogWarning(fmt::format("Animator on '{}': no state '{}'", gameObject().name(), state));
        return;
    }
    LayerState& ls = layers_[static_cast<std::size_t>(layer)];
    ls.state = s;
    // Negative times become 0. The time is kept unwrapped: 2.25 in a looping state shows the frame
    // at 0.25 but still counts as two finished loops for exit times.
    ls.time = std::max(0.0f, normalizedTime);
    ls.next = -1;
    // Lets an event at time 0 fire on the next step. When starting later, say at 0.5, events up to
    // and including 0.5 are skipped.
    ls.fresh = true;
    // Show the requested frame at once: a state played at a time is a pose (a progress bar).
    const auto& st =
        controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(s)];
    ApplyTracks(st, ClipTime(st, ls.time), nullptr, 0.0f, 0.0f);
}

// During a cross-fade this still describes the state being left, because the layer switches state
// only when the fade ends. The name is a view into the controller's string and must not outlive
// the controller. A bad layer index gives an empty info.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) {
        return {};
    }
    const LayerState& ls = layers_[static_cast<std::size_t>(layer)];
    const auto& st = controller_->layers[static_cast<std::size_t>(layer)]
                         .states[static_cast<std::size_t>(ls.state)];
    return {st.name, ls.time, st.length, st.loop};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) &&
           layers_[static_cast<std::size_t>(layer)].next >= 0;
}

bool Animator::IsPlaying(std::string_view state, int layer) const {
    return GetCurrentAnimatorStateInfo(layer).name == state;
}

// All conditions must hold, and an empty list holds. Bools and triggers are compared as 0 or 1;
// Equals and NotEqual compare floats exactly, which suits integer parameters.
bool Animator::ConditionsHold(const AnimatorTransition& t) {
    for (const auto& c : t.conditions) {
        const float v = params_[static_cast<std::size_t>(c.param)];
        bool ok = false;
        switch (c.mode) {
            case AnimatorCondition::Mode::If:
                ok = v != 0.0f;
                break;
            case AnimatorCondition::Mode::IfNot:
                ok = v == 0.0f;
                break;
            case AnimatorCondition::Mode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorCondition::Mode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorCondition::Mode::Equals:
                ok = v == c.threshold;
                break;
            case AnimatorCondition::Mode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) {
            return false;
        }
    }
    return true;
}

// Resets the triggers tested by the transition just taken, so one SetTrigger causes one
// transition. Parameters are shared between layers, so a trigger used by layer 0 is already gone
// when layer 1 is stepped.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const auto& c : t.conditions) {
        if (controller_->params[static_cast<std::size_t>(c.param)].type ==
            AnimatorParamType::Trigger) {
            params_[static_cast<std::size_t>(c.param)] = 0.0f;
        }
    }
}

void Animator::FireEvents(const AnimatorState& st, float from, float to, bool fresh) {
    // Time that stands still or runs backwards fires nothing.
    if (st.events.empty() || to <= from) {
        return;
    }
    // Events fire every frame on a busy world: the receivers are gathered on the stack (an
    // object with more than a handful of them spills into a vector).
    constexpr std::size_t kInline = 16;
    std::array<IAnimationEventReceiver*, kInline> inlineReceivers{};
    std::vector<IAnimationEventReceiver*> moreReceivers;
    std::size_t count = 0;
    bool gathered = false;
    auto fire = [&](const std::string& name) {
        // Receivers are collected once, at the first event that fires, so steps that pass no event
        // skip the casts. Components added or enabled by a receiver are not seen until the next
        // call.
        if (!gathered) {
            gathered = true;
            for (const auto& c : gameObject().components()) {
                if (auto* r = dynamic_cast<IAnimationEventReceiver*>(c.get());
                    r != nullptr && c->isActiveAndEnabled()) {
                    if (count < kInline) {
                        inlineReceivers[count] = r;
                    } else {
                        moreReceivers.push_back(r);
                    }
                    ++count;
                }
            }
        }
        for (std::size_t i = 0; i < std::min(count, kInline); ++i) {
            inlineReceivers[i]->OnAnimationEvent(name);
        }
        for (auto* r : moreReceivers) {
            r->OnAnimationEvent(name);
        }
    };
    // Every pass over an event time between `from` (exclusive, unless fresh) and `to`.
    const float endCycle = st.loop ? std::floor(to) : 0.0f;
    // One pass per loop touched by the step. Going from 0.9 to 2.1 with an event at 0.5 tests 0.5,
    // 1.5 and 2.5, and fires only 1.5. A state that does not loop has cycle 0 alone, so its events
    // fire once and not again after the end.
    for (float cycle = st.loop ? std::floor(from) : 0.0f; cycle <= endCycle; cycle += 1.0f) {
        for (const auto& e : st.events) {
            const float at = cycle + e.time;
            // The lower bound is exclusive because the previous step already fired events exactly
            // at its end. An event at time 0 of a fresh state has no previous step, so it needs
            // the inclusive test.
            const bool after = fresh && at == 0.0f ? at >= from : at > from;
            if (after && at <= to) {
                fire(e.name);
                if (!attached() || !isActiveAndEnabled()) {
                    return;  // a receiver turned the animator off
                }
            }
        }
    }
}

// Caches the object for a track path. A handle that no longer resolves is searched for again, so a
// child that is destroyed and recreated, or appears later, is picked up; a missing child costs a
// search each time.
GameObject* Animator::TrackTarget(const std::string& path) {
    for (auto& [p, h] : targets_) {
        if (p == path) {
            if (GameObject* go = h.get()) {
                return go;
            }
            GameObject* found = path.empty() ? &gameObject() : gameObject().Find(path);
            h = found;
            return found;
        }
    }
    GameObject* found = path.empty() ? &gameObject() : gameObject().Find(path);
    targets_.emplace_back(path, found);
    return found;
}

// Writes the pose of `st`, blended towards `next` by weight (0 = st, 1 = next). Only the tracks of
// `st` drive transforms: one without a match in `next` keeps its own value, and one found only in
// `next` waits until the fade ends. Values are absolute, so a later layer overwrites an earlier
// one on the same property.
void Animator::ApplyTracks(const AnimatorState& st, float time, const AnimatorState* next,
                           float nextTime, float weight) {
    for (const auto& track : st.tracks) {
        GameObject* target = TrackTarget(track.path);
        if (target == nullptr) {
            continue;
        }
        glm::vec3 v = Sample(track, time);
        if (next != nullptr) {
            for (const auto& nt : next->tracks) {
                if (nt.path == track.path && nt.property == track.property) {
                    // Rotations blend as plain Euler numbers: halfway from 350 to 10 is 180, not
                    // 0.
                    v = glm::mix(v, Sample(nt, nextTime), weight);
                }
            }
        }
        Transform& t = target->transform();
        switch (track.property) {
            case AnimationTrack::Property::Position:
                t.SetLocalPosition(v);
                break;
            case AnimationTrack::Property::Rotation:
                t.SetLocalEulerAngles(v);
                break;
            case AnimationTrack::Property::Scale:
                t.SetLocalScale(v);
                break;
        }
    }
}

void Animator::StepLayer(std::size_t index, float dt) {
    const AnimatorLayer& layer = controller_->layers[index];
    LayerState& ls = layers_[index];
    const AnimatorState& st = layer.states[static_cast<std::size_t>(ls.state)];
    // Converts seconds to normalised time: 0.1 s at state speed 2 and length 0.5 s advances 0.4.
    // The parser keeps length above zero.
    const float advance = dt * speed * st.speed / st.length;
    const float before = ls.time;
    ls.time += advance;
    const bool fresh = ls.fresh;
    // Time and flag are updated before the events fire, so that a receiver calling Play can set
    // both for its new state without this step overwriting them.
    ls.fresh = false;
    FireEvents(st, before, ls.time, fresh);
    // A receiver may have detached the animator or installed a controller with fewer layers.
    if (!attached() || layers_.size() <= index) {
        return;
    }

    // While fading, transitions are not tested, so only Play or Rebind can interrupt the fade. The
    // fade runs on plain dt, unaffected by the speeds, and events of the incoming state that fall
    // inside it do not fire.
    if (ls.next >= 0) {
        const AnimatorState& nx = layer.states[static_cast<std::size_t>(ls.next)];
        ls.nextTime += dt * speed * nx.speed / nx.length;
        ls.fadeElapsed += dt;
        if (ls.fadeElapsed >= ls.fadeDuration) {
            ls.state = ls.next;
            // The new state continues from where the fade brought it instead of restarting.
            ls.time = ls.nextTime;
            ls.next = -1;
        }
    } else {
        for (const auto& t : layer.transitions) {
            if (t.from >= 0 && t.from != ls.state) {
                continue;
            }
            if (t.from < 0 && t.to == ls.state &&
                (!t.canTransitionToSelf || t.conditions.empty())) {
                continue;  // would restart the state every frame its conditions hold
            }
            // The time is unwrapped, so a looping state with exit time 0.9 passes this test on
            // every step after 0.9, not once per loop.
            if (t.hasExitTime && ls.time < t.exitTime) {
                continue;
            }
            // With neither exit time nor conditions nothing would hold the transition back, so it
            // is never taken.
            if (!t.hasExitTime && t.conditions.empty()) {
                continue;
            }
            if (!ConditionsHold(t)) {
                continue;
            }
            ConsumeTriggers(t);
            if (t.duration <= 0.0f) {
                ls.state = t.to;
                ls.time = 0.0f;
                ls.fresh = true;
            } else {
                ls.next = t.to;
                ls.nextTime = 0.0f;
                ls.fadeElapsed = 0.0f;
                ls.fadeDuration = t.duration;
            }
            // The first match in content order wins, and at most one transition is taken per step.
            break;
        }
    }
    // Looked up again because the fade, a transition or a receiver's Play may have changed the
    // state since `st` was taken.
    const AnimatorState& cur = layer.states[static_cast<std::size_t>(ls.state)];
    const AnimatorState* nx =
        ls.next >= 0 ? &layer.states[static_cast<std::size_t>(ls.next)] : nullptr;
    const float w =
        nx != nullptr && ls.fadeDuration > 0.0f ? ls.fadeElapsed / ls.fadeDuration : 0.0f;
    ApplyTracks(cur, ClipTime(cur, ls.time), nx, nx != nullptr ? ClipTime(*nx, ls.nextTime) : 0.0f,
                w);
}

void Animator::Advance(float dt) {
    if (!controller_) {
        return;
    }
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        StepLayer(i, dt);
        // An event may have removed the controller; the loop also reads the layer count afresh in
        // case it was replaced.
        if (!controller_) {
            return;
        }
    }
}

// The "controller" field fills the path string; Awake turns it into a loaded controller.
TF_REGISTER_COMPONENT(Animator, [](auto& t) {
    t.Field("controller", &Animator::controllerPath)
        .Field("speed", &Animator::speed)
        .Field("unscaledTime", &Animator::unscaledTime);
})

}  // namespace tf
