/*
 * Runs a pool of tween records and moves them forward in time. Update advances the top-level
 * records through SetPosition, which sends sequences to GotoSequence, plain tweens to GotoTweener
 * and handles intervals itself; GotoSequence calls SetPosition again for its children. A plain
 * tween reads its start value in Capture on the first step past its delay, and later steps write
 * eased values through Apply. Handles carry an index and a generation, and Find rejects a handle
 * once its slot has been freed. Children leave active_ when they join a sequence, so the sequence
 * alone drives and kills them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenRecord.h"

namespace tf {
namespace {
TweenManager* g_current = nullptr;
}

// The first manager constructed becomes the current one; one made while it is registered does not
// replace it.
TweenManager::TweenManager() {
    if (g_current == nullptr) {
        g_current = this;
    }
}

// Only the registered manager clears the pointer, so destroying a second manager leaves the
// current one in place.
TweenManager::~TweenManager() {
    if (g_current == this) {
        g_current = nullptr;
    }
}

TweenManager* TweenManager::Current() {
    return g_current;
}

// Takes the most recently freed slot, or grows the pool when none is free. A new slot starts at
// generation 1, so a default-constructed handle (index 0, generation 0) does not match it.
Tween TweenManager::Allocate() {
    std::uint32_t index;
    if (free_.empty()) {
        index = static_cast<std::uint32_t>(records_.size());
        records_.emplace_back();
    } else {
        index = free_.back();
        free_.pop_back();
    }
    Record& r = records_[index];
    const std::uint32_t gen = r.generation;
    // Reset every setting but keep the vectors' capacity for reuse.
    auto points = std::move(r.points);
    auto samples = std::move(r.samples);
    auto lengths = std::move(r.lengths);
    auto items = std::move(r.items);
    auto callbacks = std::move(r.callbacks);
    r = Record{};
    // The reset would put the generation back to 1. A slot freed twice is at 3, and falling back
    // to 1 would make the very first handle to it valid again.
    r.generation = gen;
    r.alive = true;
    points.clear();
    samples.clear();
    lengths.clear();
    items.clear();
    callbacks.clear();
    r.points = std::move(points);
    r.samples = std::move(samples);
    r.lengths = std::move(lengths);
    r.items = std::move(items);
    r.callbacks = std::move(callbacks);
    active_.push_back(index);
    return Tween(index, gen);
}

void TweenManager::Free(std::uint32_t index) {
    Record& r = records_[index];
    r.alive = false;
    // This ends every outstanding handle to the slot: Find compares generations, so the old
    // handles miss even after the slot is reused.
    ++r.generation;
    // Dropping the functions now releases whatever they captured, instead of holding it until the
    // slot is used again.
    r.get4 = nullptr;
    r.set4 = nullptr;
    r.getQ = nullptr;
    r.setQ = nullptr;
    r.get3 = nullptr;
    r.set3 = nullptr;
    r.orient = nullptr;
    r.onStart = r.onUpdate = r.onStepComplete = r.onComplete = r.onKill = nullptr;
    r.callbacks.clear();
    free_.push_back(index);
    // A child of a sequence is not in active_, so not finding the index is normal here.
    auto it = std::find(active_.begin(), active_.end(), index);
    if (it != active_.end()) {
        active_.erase(it);
    }
}

TweenManager::Record* TweenManager::Find(Tween h) {
    if (h.index() >= records_.size()) {
        return nullptr;
    }
    Record& r = records_[h.index()];
    return r.alive && r.generation == h.generation() ? &r : nullptr;
}

const TweenManager::Record* TweenManager::Find(Tween h) const {
    return const_cast<TweenManager*>(this)->Find(h);
}

// Only stores the functions and the end value. The getter is first called in Capture, so changes
// made to the value before the tween starts, or during its delay, are picked up.
Tween TweenManager::To(std::function<glm::vec4()> getter,
                       std::function<void(const glm::vec4&)> setter, const glm::vec4& end,
                       float duration) {
    Tween t = Allocate();
    Record& r = records_[t.index()];
    r.kind = Record::Kind::Value;
    r.get4 = std::move(getter);
    r.set4 = std::move(setter);
    r.end4 = end;
    r.duration = duration;
    return t;
}

Tween TweenManager::ToRotation(std::function<glm::quat()> getter,
                               std::function<void(const glm::quat&)> setter, const glm::quat& end,
                               float duration) {
    Tween t = Allocate();
    Record& r = records_[t.index()];
    r.kind = Record::Kind::Rotation;
    r.getQ = std::move(getter);
    r.setQ = std::move(setter);
    r.endQ = end;
    r.duration = duration;
    return t;
}

Tween TweenManager::ToPath(std::function<glm::vec3()> getter,
                           std::function<void(const glm::vec3&)> setter,
                           std::span<const glm::vec3> points, float duration, bool catmullRom,
                           int resolution, float lookAhead,
                           std::function<void(const glm::vec3&)> orient) {
    Tween t = Allocate();
    Record& r = records_[t.index()];
    r.kind = Record::Kind::Path;
    r.get3 = std::move(getter);
    r.set3 = std::move(setter);
    // Into the record's own list, with room for the start point that Capture puts in front.
    r.points.reserve(points.size() + 1);
    r.points.assign(points.begin(), points.end());
    r.duration = duration;
    r.catmullRom = catmullRom;
    // Capture divides by the resolution and takes that many samples per segment, so it must be at
    // least 1.
    r.resolution = std::max(1, resolution);
    r.lookAhead = lookAhead;
    r.orient = std::move(orient);
    return t;
}

Tween TweenManager::Sequence() {
    Tween t = Allocate();
    records_[t.index()].kind = Record::Kind::Sequence;
    records_[t.index()].ease = Ease::Linear;
    return t;
}

// An interval has no value to write; SetPosition fires the callback as onComplete once the time is
// reached.
Tween TweenManager::Delay(float seconds, std::function<void()> callback) {
    Tween t = Allocate();
    Record& r = records_[t.index()];
    r.kind = Record::Kind::Interval;
    r.duration = seconds;
    r.onComplete = std::move(callback);
    return t;
}

// Delay plus all loops, with the delay counted once: delay 0.5, duration 2 and 3 loops give 6.5.
// An endless tween counts as a single loop, since it has no finite length.
float TweenManager::FullDuration(const Record& r) {
    const int loops = r.loops < 0 ? 1 : std::max(1, r.loops);
    return r.delay + r.duration * static_cast<float>(loops);
}

void TweenManager::AddToSequence(Record& seq, Tween child, float at, bool advance) {
    Record* c = Find(child);
    // Ended handles, the sequence itself and tweens that already belong to a sequence are ignored.
    if (c == nullptr || c == &seq || c->parent >= 0) {
        return;
    }
    if (c->loops < 0) {
        c->loops = 1;  // an endless tween cannot sit inside a sequence
    }
    c->parent = static_cast<int>(&seq - &records_[0]);
    // Leaving active_ keeps Update from advancing the child a second time on its own clock.
    auto it = std::find(active_.begin(), active_.end(), child.index());
    if (it != active_.end()) {
        active_.erase(it);
    }
    seq.items.push_back({child.index(), child.generation(), at});
    if (advance) {
        seq.lastAppendStart = at;
    }
    // Speed-based tweens get their real duration when they start; use the nominal one here.
    seq.sequenceLength = std::max(seq.sequenceLength, at + FullDuration(*c));
    // FullDuration reads duration, so it has to follow the length for loops and for sequences
    // nested in other sequences.
    seq.duration = seq.sequenceLength;
}

void TweenManager::AddSequenceCallback(Record& seq, float at, std::function<void()> cb,
                                       bool advance) {
    // Keeps the list sorted by time, which the single forward scan in GotoSequence relies on.
    // upper_bound puts a callback after those with an equal time, so they fire in the order they
    // were added.
    auto pos = std::upper_bound(seq.callbacks.begin(), seq.callbacks.end(), at,
                                [](float t, const Record::Callback& c) { return t < c.time; });
    seq.callbacks.insert(pos, {at, std::move(cb)});
    if (advance) {
        seq.lastAppendStart = at;
    }
    // A callback placed after the last child extends the sequence, so that the position can reach
    // it.
    seq.sequenceLength = std::max(seq.sequenceLength, at);
    seq.duration = seq.sequenceLength;
}

// Fixes the start value and turns relative ends and speeds into absolute ends and seconds. It
// changes end values, durations and path points in place, so it must not run again on the same
// settings; the started flag in GotoTweener guards it.
void TweenManager::Capture(Record& r) {
    switch (r.kind) {
        case Record::Kind::Value:
            if (r.get4) {
                r.start4 = r.get4();
            }
            // Must come before the speed step, which measures the distance to the absolute end.
            if (r.relative) {
                r.end4 += r.start4;
            }
            if (r.speedBased) {
                // The duration holds a speed until here: a distance of 10 at speed 4 becomes 2.5
                // seconds. A speed of zero or less gives duration 0, which jumps straight to the
                // end.
                const float dist = glm::length(r.end4 - r.start4);
                r.duration = r.duration > 0.0f ? dist / r.duration : 0.0f;
            }
            break;
        case Record::Kind::Rotation:
            if (r.getQ) {
                r.startQ = r.getQ();
            }
            if (r.relative) {
                // The end is multiplied on the right, so a relative rotation turns about the
                // object's own axes at the start.
                r.endQ = r.startQ * r.endQ;
            }
            // q and -q are the same rotation. Flipping the sign also keeps the angle measured
            // below at 180 degrees or less, so a speed-based turn is not timed for the long way
            // round.
            if (glm::dot(r.startQ, r.endQ) < 0.0f) {
                r.endQ = -r.endQ;  // the short way round
            }
            if (r.speedBased) {
                // The speed is in degrees per second: a 90 degree turn at 45 takes 2 seconds.
                const float angle = glm::degrees(glm::angle(glm::inverse(r.startQ) * r.endQ));
                r.duration = r.duration > 0.0f ? angle / r.duration : 0.0f;
            }
            break;
        case Record::Kind::Path: {
            const glm::vec3 origin = r.get3 ? r.get3() : glm::vec3(0.0f);
            std::vector<glm::vec3>& s = r.samples;
            s.clear();
            r.lengths.clear();
            // Control points: the start, then the points; Catmull-Rom ends are mirrored.
            std::vector<glm::vec3>& ctrl = r.points;
            ctrl.insert(ctrl.begin(), origin);
            const std::size_t n = ctrl.size();
            s.push_back(origin);
            for (std::size_t seg = 0; seg + 1 < n; ++seg) {
                const glm::vec3 p1 = ctrl[seg], p2 = ctrl[seg + 1];
                // Each end segment lacks an outer neighbour, so one is mirrored: with p1 = 0 and
                // p2 = 3, p0 becomes -3, and the curve leaves p1 heading straight for p2.
                const glm::vec3 p0 = seg > 0 ? ctrl[seg - 1] : 2.0f * p1 - p2;
                const glm::vec3 p3 = seg + 2 < n ? ctrl[seg + 2] : 2.0f * p2 - p1;
                // Starts at 1 because the point at t = 0 is the previous segment's last sample.
                // Three control points at resolution 10 give 1 + 2 * 10 = 21 samples.
                for (int k = 1; k <= r.resolution; ++k) {
                    const float t = static_cast<float>(k) / static_cast<float>(r.resolution);
                    if (r.catmullRom) {
                        const float t2 = t * t, t3 = t2 * t;
                        s.push_back(0.5f * ((2.0f * p1) + (-p0 + p2) * t +
                                            (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                                            (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3));
                    } else {
                        s.push_back(glm::mix(p1, p2, t));
                    }
                }
            }
            float total = 0.0f;
            // lengths[i] is the distance travelled up to s[i]; PathAt needs both lists to have the
            // same size.
            r.lengths.push_back(0.0f);
            for (std::size_t i = 1; i < s.size(); ++i) {
                total += glm::length(s[i] - s[i - 1]);
                r.lengths.push_back(total);
            }
            if (r.speedBased) {
                r.duration = r.duration > 0.0f ? total / r.duration : 0.0f;
            }
            break;
        }
        case Record::Kind::Sequence:
        case Record::Kind::Interval:
            break;
    }
}

namespace {
// Finds the point at fraction u of the path's length rather than of its sample count, which keeps
// the speed even when samples are unevenly spaced. With lengths 0, 1, 4 and u = 0.5, d is 2, the
// search stops at index 2, and the result lies a third of the way from s[1] to s[2].
glm::vec3 PathAt(const std::vector<glm::vec3>& s, const std::vector<float>& lengths, float u) {
    if (s.empty()) {
        return glm::vec3(0.0f);
    }
    const float total = lengths.back();
    // All samples coincide when the path has no length, so there is nothing to interpolate.
    if (total <= 0.0f || s.size() == 1) {
        return s.back();
    }
    // Eased values outside 0 to 1 stop at the ends of the path; value tweens instead run past
    // their ends.
    const float d = std::clamp(u, 0.0f, 1.0f) * total;
    auto it = std::lower_bound(lengths.begin(), lengths.end(), d);
    std::size_t i = static_cast<std::size_t>(it - lengths.begin());
    if (i == 0) {
        return s.front();
    }
    if (i >= s.size()) {
        return s.back();
    }
    const float seg = lengths[i] - lengths[i - 1];
    const float f = seg > 0.0f ? (d - lengths[i - 1]) / seg : 0.0f;
    return glm::mix(s[i - 1], s[i], f);
}
}  // namespace

void TweenManager::Apply(Record& r, float eased, int loopIndex) {
    switch (r.kind) {
        case Record::Kind::Value: {
            glm::vec4 v = glm::mix(r.start4, r.end4, eased);
            // Each finished loop shifts the value by the whole distance: from 0 to 10, halfway
            // through loop index 2, gives 5 + 20 = 25. Rotations and paths do not use the loop
            // index.
            if (r.loopType == LoopType::Incremental) {
                v += (r.end4 - r.start4) * static_cast<float>(loopIndex);
            }
            if (r.set4) {
                r.set4(v);
            }
            break;
        }
        case Record::Kind::Rotation:
            if (r.setQ) {
                r.setQ(glm::normalize(glm::slerp(r.startQ, r.endQ, eased)));
            }
            break;
        case Record::Kind::Path:
            if (r.set3) {
                const glm::vec3 p = PathAt(r.samples, r.lengths, eased);
                r.set3(p);
                if (r.orient && r.lookAhead > 0.0f) {
                    // Near the end there is no point far enough ahead, so the direction is taken
                    // from behind. At 0.95 with a look-ahead of 0.1, it runs from the point at
                    // 0.85 to the current one.
                    const float ahead = eased + r.lookAhead;
                    glm::vec3 dir = ahead <= 1.0f
                                        ? PathAt(r.samples, r.lengths, ahead) - p
                                        : p - PathAt(r.samples, r.lengths, eased - r.lookAhead);
                    // Normalizing a zero vector gives NaN; when the two points practically
                    // coincide, the last orientation stays.
                    if (glm::dot(dir, dir) > 1e-10f) {
                        r.orient(glm::normalize(dir));
                    }
                }
            }
            break;
        case Record::Kind::Sequence:
        case Record::Kind::Interval:
            break;
    }
}

// Positions are sums of many frame times; this much short of the end still counts as the end.
constexpr float kEndTolerance = 1e-5f;

void TweenManager::GotoTweener(Record& r, float position) {
    float p = position - r.delay;
    // Inside the delay nothing is read or written, and onStart has not fired yet.
    if (p < 0.0f) {
        return;
    }
    if (!r.started) {
        r.started = true;
        Capture(r);
        if (r.onStart) {
            r.onStart();
        }
    }
    // Read after Capture, which may have just replaced a speed with the real duration.
    const float d = r.duration;
    int loop = 0;
    float local = 1.0f;
    bool complete = false;
    if (d <= 0.0f) {
        // A tween without length lands on its last loop, so a Yoyo with 2 loops ends at its start
        // value. An endless one never reports completion.
        loop = r.loops > 0 ? r.loops - 1 : 0;
        complete = r.loops >= 0;
    } else {
        if (r.loops >= 0 && p + kEndTolerance >= d * static_cast<float>(std::max(1, r.loops))) {
            p = d * static_cast<float>(std::max(1, r.loops));
        }
        // With d = 2 and 3 loops, p = 5 gives loop 2 and local 0.5. At p = 4 the division gives
        // loop 2 and local 0, which the boundary case below turns into loop 1 at its end.
        loop = static_cast<int>(std::floor(p / d));
        local = (p - static_cast<float>(loop) * d) / d;
        if (r.loops >= 0 && loop >= std::max(1, r.loops)) {
            loop = std::max(1, r.loops) - 1;
            local = 1.0f;
            complete = true;
        } else if (local == 0.0f && loop > 0) {
            loop -= 1;  // exactly on a boundary: the end of the previous loop
            local = 1.0f;
        }
    }
    float t = local;
    // Odd loops run backwards. Time is mirrored before easing, so the way back retraces the same
    // curve.
    if (r.loopType == LoopType::Yoyo && (loop % 2) == 1) {
        t = 1.0f - t;
    }
    Apply(r, EaseValue(r.ease, t, r.overshoot, r.period), loop);
    if (r.onUpdate) {
        r.onUpdate();
    }
    if (loop > r.lastLoop && r.onStepComplete) {
        r.onStepComplete();
    }
    r.lastLoop = loop;
    if (complete && !r.completed) {
        r.completed = true;
        if (r.onComplete) {
            r.onComplete();
        }
    } else if (!complete) {
        // Moving back before the end rearms onComplete for the next time the end is reached.
        r.completed = false;
    }
}

// Maps the position to a time within one loop, fires the callbacks passed since `previous`, and
// places each child at its own local time.
void TweenManager::GotoSequence(Record& seq, float previous, float position) {
    float p = position - seq.delay;
    if (p < 0.0f) {
        return;
    }
    // Noted before started is set: the first step uses -1 as its previous time, so that callbacks
    // at time 0 count as passed.
    const bool firstGoto = !seq.started;
    if (!seq.started) {
        seq.started = true;
        if (seq.onStart) {
            seq.onStart();
        }
    }
    const float d = seq.sequenceLength;
    int loop = 0;
    float local = p;
    bool complete = false;
    if (d <= 0.0f) {
        complete = true;
        local = 0.0f;
    } else {
        if (seq.loops >= 0 && p + kEndTolerance >= d * static_cast<float>(std::max(1, seq.loops))) {
            p = d * static_cast<float>(std::max(1, seq.loops));
        }
        loop = static_cast<int>(std::floor(p / d));
        local = p - static_cast<float>(loop) * d;
        if (seq.loops >= 0 && loop >= std::max(1, seq.loops)) {
            loop = std::max(1, seq.loops) - 1;
            local = d;
            complete = true;
        } else if (local == 0.0f && loop > 0) {
            loop -= 1;
            local = d;
        }
    }
    // Callbacks fire when the position passes them; at the very start, those at time 0 too.
    float prevLocal =
        firstGoto ? -1.0f : std::max(0.0f, previous - seq.delay) - static_cast<float>(loop) * d;
    // The nested call gets the exact end of the old loop, which the boundary rule above resolves
    // to lastLoop at local = d. It therefore does not wrap again, and the old loop's remaining
    // callbacks and child ends are played.
    if (loop > seq.lastLoop) {
        // Wrapped into a new loop: finish the old one, then rewind the children.
        GotoSequence(seq, previous, seq.delay + static_cast<float>(seq.lastLoop + 1) * d);
        // Backwards, so that when several children drive the same property, the earliest one
        // writes its start value last.
        for (auto it = seq.items.rbegin(); it != seq.items.rend(); ++it) {
            if (Record* c = Find(Tween(it->index, it->generation))) {
                // An interval does not clear this flag itself and would stay silent in the next
                // loop.
                c->completed = false;
                c->lastLoop = 0;
                SetPosition(*c, 0.0f);
            }
        }
        if (seq.onStepComplete) {
            seq.onStepComplete();
        }
        seq.lastLoop = loop;
        prevLocal = -1.0f;
    }
    const bool reversed = seq.loopType == LoopType::Yoyo && (loop % 2) == 1;
    // A reversed loop counts down: length 3 and local 1 place the children at 2.
    const float at = reversed ? d - local : local;

    // Children and callbacks in time order.
    std::size_t cb = 0;
    auto fireUpTo = [&](float limit) {
        while (cb < seq.callbacks.size() && seq.callbacks[cb].time <= limit) {
            const auto& c = seq.callbacks[cb];
            // The lower bound is exclusive and the upper one inclusive, so a callback fires in one
            // step only: one at 1.0 fires when going from 0.9 to 1.0, not from 1.0 to 1.1.
            // Reversed loops fire none.
            if (!reversed && c.time > prevLocal && c.time <= at) {
                auto fn = c.fn;  // the callback may change the sequence
                if (fn) {
                    fn();
                }
            }
            ++cb;
        }
    };
    for (std::size_t i = 0; i < seq.items.size(); ++i) {
        // A copy, because callbacks may append children and reallocate the list.
        const auto item = seq.items[i];
        fireUpTo(item.start);
        Record* c = Find(Tween(item.index, item.generation));
        if (c == nullptr) {
            continue;
        }
        const float childTime = at - item.start;
        // A child whose turn has not come stays unstarted, so it captures its start value after
        // the earlier children have moved it. One that has started is clamped to 0 instead, which
        // returns it to its start.
        if (childTime < 0.0f && !c->started) {
            continue;
        }
        SetPosition(*c, std::clamp(childTime, 0.0f, FullDuration(*c)));
    }
    // Fires the callbacks that lie after the start of the last child.
    fireUpTo(at);
    if (seq.onUpdate) {
        seq.onUpdate();
    }
    if (complete && !seq.completed) {
        seq.completed = true;
        if (seq.onComplete) {
            seq.onComplete();
        }
    }
}

void TweenManager::SetPosition(Record& r, float position) {
    // GotoSequence needs the old position to know which callbacks were passed.
    const float previous = r.position;
    r.position = position;
    switch (r.kind) {
        case Record::Kind::Sequence:
            GotoSequence(r, previous, position);
            break;
        case Record::Kind::Interval:
            if (position + kEndTolerance >= r.delay + r.duration && !r.completed) {
                r.started = true;
                r.completed = true;
                if (r.onComplete) {
                    r.onComplete();
                }
            }
            break;
        default:
            GotoTweener(r, position);
            break;
    }
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    pass_.assign(active_.begin(), active_.end());
    for (std::uint32_t index : pass_) {
        Record& r = records_[index];
        // A callback of an earlier tween in this pass may have freed this slot, so alive is
        // checked again.
        if (!r.alive || r.parent >= 0 || r.paused) {
            continue;
        }
        // hasTarget separates a tween that never had a target from one whose target is gone.
        if (r.hasTarget && !r.target) {
            KillRecord(index, false);  // its object is gone
            continue;
        }
        const float dt =
            (r.unscaled ? unscaledDeltaTime : deltaTime) * r.timeScale * globalTimeScale_;
        const std::uint32_t gen = r.generation;
        SetPosition(r, r.position + dt);
        // A callback may have killed or replaced this record.
        Record& after = records_[index];
        // Without autoKill, a completed tween stays alive and keeps its slot until it is killed.
        if (after.alive && after.generation == gen && after.completed && after.autoKill) {
            KillRecord(index, false);
        }
    }
}

void TweenManager::KillRecord(std::uint32_t index, bool complete) {
    Record& r = records_[index];
    if (!r.alive) {
        return;
    }
    const std::uint32_t gen = r.generation;
    if (complete && !r.completed) {
        SetPosition(r, FullDuration(r));
        // Callbacks fired by the jump to the end may already have killed this tween, and the slot
        // may belong to another by now.
        if (!records_[index].alive || records_[index].generation != gen) {
            return;
        }
    }
    // Children are not in active_, so they have to be freed together with their sequence. Their
    // onKill callbacks run before its own.
    for (const auto& item : r.items) {
        if (Find(Tween(item.index, item.generation)) != nullptr) {
            KillRecord(item.index, false);
        }
    }
    // Moved out because Free clears it. Running it last means the handle is already inactive
    // inside the callback.
    auto onKill = std::move(r.onKill);
    Free(index);
    if (onKill) {
        onKill();
    }
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    pass_.assign(active_.begin(), active_.end());
    for (std::uint32_t index : pass_) {
        // A sequence counts as one kill; its children go with it.
        if (records_[index].alive && records_[index].parent < 0) {
            KillRecord(index, complete);
            ++count;
        }
    }
    return count;
}

// Matches top-level tweens only: a target set on a child inside a sequence is not looked at.
int TweenManager::Kill(const GameObject* target, bool complete) {
    int count = 0;
    pass_.assign(active_.begin(), active_.end());
    for (std::uint32_t index : pass_) {
        Record& r = records_[index];
        if (r.alive && r.parent < 0 && r.hasTarget && r.target.get() == target) {
            KillRecord(index, complete);
            ++count;
        }
    }
    return count;
}

// Records start with id 0, so passing 0 also kills the top-level tweens that were never given an
// id.
int TweenManager::KillById(int id, bool complete) {
    int count = 0;
    pass_.assign(active_.begin(), active_.end());
    for (std::uint32_t index : pass_) {
        Record& r = records_[index];
        if (r.alive && r.parent < 0 && r.id == id) {
            KillRecord(index, complete);
            ++count;
        }
    }
    return count;
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(active_.size());
}

}  // namespace tf
