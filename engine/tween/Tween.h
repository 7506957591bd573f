#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace tf {

class GameObject;

enum class LoopType { Restart, Yoyo, Incremental };

// A handle to a running tween or sequence, with the fluent settings:
//   DOMove(t, target, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
// Every call on a handle whose tween has ended is a no-op, so keeping a handle is always safe.
class Tween {
  public:
    Tween() = default;
    Tween(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration(bool includeLoops = true) const;
    float Elapsed() const;

    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0.0f);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: forever
    Tween& SetDelay(float seconds);
    // The tween's duration is read as a speed in units per second.
    Tween& SetSpeedBased(bool speedBased = true);
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetTimeScale(float scale);
    Tween& SetAutoKill(bool autoKill);
    Tween& SetRelative(bool relative = true);
    Tween& SetTarget(GameObject* target);  // killed with its target
    Tween& SetId(int id);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Pause();
    void Play();
    void Restart();
    void Goto(float seconds, bool andPlay = false);
    // Ends the tween; with `complete`, jumps to its end first (firing OnComplete).
    void Kill(bool complete = false);
    void Complete();

    // Sequence building (valid on handles made by Sequence()).
    Tween& Append(Tween tween);
    Tween& Join(Tween tween);  // starts with the previously appended tween
    Tween& Insert(float atSeconds, Tween tween);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> callback);
    Tween& InsertCallback(float atSeconds, std::function<void()> callback);

    std::uint32_t index() const { return index_; }
    std::uint32_t generation() const { return generation_; }
    bool operator==(const Tween&) const = default;

  private:
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace tf
