#pragma once

// The pooled record behind a tween handle. Private to the tween implementation files.

#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenManager.h"

namespace tf {

struct TweenManager::Record {
    enum class Kind { Value, Rotation, Path, Sequence, Interval };

    std::uint32_t generation = 1;
    bool alive = false;
    Kind kind = Kind::Value;
    int parent = -1;  // the sequence that drives this tween, or -1
    int id = 0;

    float duration = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    float period = 0.0f;
    bool speedBased = false;
    bool unscaled = false;
    bool relative = false;
    float timeScale = 1.0f;
    bool autoKill = true;
    bool paused = false;
    bool started = false;
    bool completed = false;
    float position = 0.0f;  // seconds since the tween began, delay included
    int lastLoop = 0;
    bool hasTarget = false;
    Handle<GameObject> target;

    // Value tweens.
    std::function<glm::vec4()> get4;
    std::function<void(const glm::vec4&)> set4;
    glm::vec4 start4{0.0f}, end4{0.0f};
    // Rotation tweens.
    std::function<glm::quat()> getQ;
    std::function<void(const glm::quat&)> setQ;
    glm::quat startQ{1, 0, 0, 0}, endQ{1, 0, 0, 0};
    // Path tweens: the path through the start position and the points.
    std::function<glm::vec3()> get3;
    std::function<void(const glm::vec3&)> set3;
    std::function<void(const glm::vec3&)> orient;
    std::vector<glm::vec3> points;
    std::vector<glm::vec3> samples;  // the path sampled finely
    std::vector<float> lengths;      // cumulative length at each sample
    bool catmullRom = false;
    int resolution = 10;
    float lookAhead = 0.0f;

    // Sequences.
    struct Item {
        std::uint32_t index;
        std::uint32_t generation;
        float start;
    };
    struct Callback {
        float time;
        std::function<void()> fn;
    };
    std::vector<Item> items;
    std::vector<Callback> callbacks;
    float lastAppendStart = 0.0f;
    float sequenceLength = 0.0f;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
};

}  // namespace tf
