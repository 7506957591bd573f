#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace tf {

// Runs every tween once per frame (after Update). Records are pooled and reused, so a running
// tween costs no allocation per frame.
class TweenManager {
  public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager* Current();

    void Update(float deltaTime, float unscaledDeltaTime);
    void SetGlobalTimeScale(float scale) { globalTimeScale_ = scale < 0.0f ? 0.0f : scale; }
    float globalTimeScale() const { return globalTimeScale_; }

    // Generic value tweens: interpolate up to four floats between the value read when the tween
    // starts and `end`.
    Tween To(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
             const glm::vec4& end, float duration);
    // Rotation tween: shortest arc between the start rotation and `end`.
    Tween ToRotation(std::function<glm::quat()> getter,
                     std::function<void(const glm::quat&)> setter, const glm::quat& end,
                     float duration);
    // Position along a path through the start position and `points`, at constant speed.
    // `lookAhead` > 0 turns `orient` toward the point that far ahead (fraction of the path).
    Tween ToPath(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                 std::span<const glm::vec3> points, float duration, bool catmullRom, int resolution,
                 float lookAhead, std::function<void(const glm::vec3&)> orient);
    Tween Sequence();
    Tween Delay(float seconds, std::function<void()> callback);

    int KillAll(bool complete = false);
    int Kill(const GameObject* target, bool complete = false);
    int KillById(int id, bool complete = false);
    int ActiveCount() const;

    struct Record;
    Record* Find(Tween handle);
    const Record* Find(Tween handle) const;
    void KillRecord(std::uint32_t index, bool complete);
    void SetPosition(Record& r, float position);
    void AddToSequence(Record& seq, Tween child, float at, bool advance);
    void AddSequenceCallback(Record& seq, float at, std::function<void()> cb, bool advance);
    static float FullDuration(const Record& r);

  private:
    Tween Allocate();
    void Free(std::uint32_t index);
    void GotoTweener(Record& r, float position);
    void GotoSequence(Record& r, float previous, float position);
    void Apply(Record& r, float eased, int loopIndex);
    void Capture(Record& r);

    std::deque<Record> records_;  // deque: callbacks may add tweens while a record is in use
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> active_;  // top-level tweens in creation order
    std::vector<std::uint32_t> pass_;    // reused snapshot of active_
    float globalTimeScale_ = 1.0f;
};

}  // namespace tf
