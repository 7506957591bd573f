/*
 * Implements Tween as a handle whose state lives in a record owned by the current TweenManager.
 * Each call looks the record up again and works on it; if it is gone, queries return false or zero
 * and the chaining methods return the same handle unchanged. Setters write record fields directly,
 * the sequence methods also require a record of the Sequence kind, and moving or killing goes
 * through the manager.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

// The record layout is private to the manager; this file only forwards to it.
#include "engine/tween/TweenRecord.h"

namespace tf {
namespace {
// Null when no manager runs or the manager no longer finds the tween. The pointer is meant for use
// within one call and shouldn't be stored.
TweenManager::Record* Rec(const Tween& t) {
    TweenManager* m = TweenManager::Current();
    return m != nullptr ? m->Find(t) : nullptr;
}
}  // namespace

bool Tween::IsActive() const {
    return Rec(*this) != nullptr;
}

bool Tween::IsPlaying() const {
    auto* r = Rec(*this);
    // The delay isn't checked, so a tween still waiting to begin counts as playing.
    return r != nullptr && !r->paused && !r->completed;
}

bool Tween::IsComplete() const {
    auto* r = Rec(*this);
    return r != nullptr && r->completed;
}

float Tween::Duration(bool includeLoops) const {
    auto* r = Rec(*this);
    if (r == nullptr) {
        return 0.0f;
    }
    // The delay is taken off the full duration, so the looped result covers the loops alone.
    return includeLoops ? TweenManager::FullDuration(*r) - r->delay : r->duration;
}

float Tween::Elapsed() const {
    auto* r = Rec(*this);
    return r != nullptr ? r->position : 0.0f;
}

// Ends in a return without a semicolon, so it must be the last statement of a setter. `body` sees
// the record as `r`; it may hold several statements but no bare comma, which would split the macro
// argument.
#define TF_TWEEN_SET(body)      \
    if (auto* r = Rec(*this)) { \
        body;                   \
    }                           \
    return *this

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    TF_TWEEN_SET(r->ease = ease; r->overshoot = overshoot; r->period = period);
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    // Zero loops becomes one pass; negative counts are stored as given.
    TF_TWEEN_SET(r->loops = loops == 0 ? 1 : loops; r->loopType = type);
}
Tween& Tween::SetDelay(float seconds) {
    TF_TWEEN_SET(r->delay = seconds < 0.0f ? 0.0f : seconds);
}
Tween& Tween::SetSpeedBased(bool speedBased) {
    TF_TWEEN_SET(r->speedBased = speedBased);
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    TF_TWEEN_SET(r->unscaled = unscaledTime);
}
Tween& Tween::SetTimeScale(float scale) {
    TF_TWEEN_SET(r->timeScale = scale < 0.0f ? 0.0f : scale);
}
Tween& Tween::SetAutoKill(bool autoKill) {
    TF_TWEEN_SET(r->autoKill = autoKill);
}
Tween& Tween::SetRelative(bool relative) {
    TF_TWEEN_SET(r->relative = relative);
}
Tween& Tween::SetTarget(GameObject* target) {
    // A null target clears the flag too, which leaves the tween without a target.
    TF_TWEEN_SET(r->target = target; r->hasTarget = target != nullptr);
}
Tween& Tween::SetId(int id) {
    TF_TWEEN_SET(r->id = id);
}
Tween& Tween::OnStart(std::function<void()> cb) {
    TF_TWEEN_SET(r->onStart = std::move(cb));
}
Tween& Tween::OnUpdate(std::function<void()> cb) {
    TF_TWEEN_SET(r->onUpdate = std::move(cb));
}
Tween& Tween::OnStepComplete(std::function<void()> cb) {
    TF_TWEEN_SET(r->onStepComplete = std::move(cb));
}
Tween& Tween::OnComplete(std::function<void()> cb) {
    TF_TWEEN_SET(r->onComplete = std::move(cb));
}
Tween& Tween::OnKill(std::function<void()> cb) {
    TF_TWEEN_SET(r->onKill = std::move(cb));
}

// Places the tween at the sequence's current end. Join uses the start of the last appended item
// instead, and Insert a time given by the caller.
Tween& Tween::Append(Tween tween) {
    if (auto* r = Rec(*this); r != nullptr && r->kind == TweenManager::Record::Kind::Sequence) {
        TweenManager::Current()->AddToSequence(*r, tween, r->sequenceLength, true);
    }
    return *this;
}

Tween& Tween::Join(Tween tween) {
    if (auto* r = Rec(*this); r != nullptr && r->kind == TweenManager::Record::Kind::Sequence) {
        TweenManager::Current()->AddToSequence(*r, tween, r->lastAppendStart, false);
    }
    return *this;
}

Tween& Tween::Insert(float atSeconds, Tween tween) {
    if (auto* r = Rec(*this); r != nullptr && r->kind == TweenManager::Record::Kind::Sequence) {
        TweenManager::Current()->AddToSequence(*r, tween, atSeconds, false);
    }
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    if (auto* r = Rec(*this); r != nullptr && r->kind == TweenManager::Record::Kind::Sequence) {
        // The gap counts as an appended item. With a length of 2, an interval of 0.5 makes the
        // length and duration 2.5 and sets the last start to 2, so a following Join begins
        // together with the gap, not after it.
        r->lastAppendStart = r->sequenceLength;
        r->sequenceLength += seconds < 0.0f ? 0.0f : seconds;
        r->duration = r->sequenceLength;
    }
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    if (auto* r = Rec(*this); r != nullptr && r->kind == TweenManager::Record::Kind::Sequence) {
        TweenManager::Current()->AddSequenceCallback(*r, r->sequenceLength, std::move(callback),
                                                     true);
    }
    return *this;
}

Tween& Tween::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (auto* r = Rec(*this); r != nullptr && r->kind == TweenManager::Record::Kind::Sequence) {
        TweenManager::Current()->AddSequenceCallback(*r, atSeconds, std::move(callback), false);
    }
    return *this;
}

void Tween::Pause() {
    if (auto* r = Rec(*this)) {
        r->paused = true;
    }
}

void Tween::Play() {
    if (auto* r = Rec(*this)) {
        r->paused = false;
    }
}

void Tween::Restart() {
    if (auto* r = Rec(*this)) {
        // The flags and loop count are reset before the move, so SetPosition works on a record
        // that is neither paused nor completed.
        r->paused = false;
        r->completed = false;
        r->lastLoop = 0;
        TweenManager::Current()->SetPosition(*r, 0.0f);
    }
}

void Tween::Goto(float seconds, bool andPlay) {
    if (auto* r = Rec(*this)) {
        TweenManager::Current()->SetPosition(*r, seconds < 0.0f ? 0.0f : seconds);
        // The record is looked up again because the tween may have ended during SetPosition,
        // leaving the old pointer stale. When andPlay is false, a paused tween stays paused at its
        // new place.
        r = Rec(*this);
        if (r != nullptr && andPlay) {
            r->paused = false;
        }
    }
}

void Tween::Kill(bool complete) {
    // The lookup must come first: index_ names a slot, and only a successful find shows that it
    // still belongs to this tween.
    if (Rec(*this) != nullptr) {
        TweenManager::Current()->KillRecord(index_, complete);
    }
}

void Tween::Complete() {
    if (auto* r = Rec(*this)) {
        // Read before the move, since the record may be gone afterwards. The second lookup avoids
        // killing it twice, and false is passed because the tween has already been moved to its
        // end.
        const bool autoKill = r->autoKill;
        TweenManager::Current()->SetPosition(*r, TweenManager::FullDuration(*r));
        if (autoKill && Rec(*this) != nullptr) {
            TweenManager::Current()->KillRecord(index_, false);
        }
    }
}

}  // namespace tf
