#pragma once

#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

enum class AnimatorParamType { Float, Int, Bool, Trigger };

struct AnimatorParam {
    std::string name;
    AnimatorParamType type = AnimatorParamType::Float;
    float defaultValue = 0.0f;  // bools and triggers: 0 or 1
};

// A keyframed property of one child, sampled by normalised time (0..1 over the state).
struct AnimationTrack {
    enum class Property { Position, Rotation, Scale };
    std::string path;  // child path below the animator's object ("" = the object itself)
    Property property = Property::Position;
    std::vector<glm::vec4> keys;  // (normalised time, x, y, z); rotations as Euler degrees
};

struct AnimationEvent {
    float time = 1.0f;  // normalised
    std::string name;
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds
    float speed = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;  // sorted by time
    std::vector<AnimationTrack> tracks;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    int param = -1;
    Mode mode = Mode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int from = -1;  // -1: from any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised
    float duration = 0.0f;  // seconds of cross-fade
    // An any-state transition into the state already playing restarts it only when allowed.
    bool canTransitionToSelf = false;
};

struct AnimatorLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int FindState(std::string_view name) const;
};

// The states, parameters and transitions of an animated object, declared in content
// ("Animator/Truck" → assets/Animator/Truck.json; format in docs/animation.md).
struct AnimatorController {
    std::string path;
    std::vector<AnimatorParam> params;
    std::vector<AnimatorLayer> layers;
    int FindParam(std::string_view name) const;

    // Parses a controller; bad parts log one line each and are left out.
    static std::shared_ptr<const AnimatorController> Parse(const nlohmann::json& j,
                                                           std::string_view path);
    // Loads through the resource loader, cached by path (failures too).
    static std::shared_ptr<const AnimatorController> Load(std::string_view path);
    static void ClearCache();
};

}  // namespace tf
