/*
 * Simulates one emitter's particles and turns them into world-space vertices. Simulate moves the
 * live particles, then RunEmission works out the exact birth times within the frame and EmitAt
 * creates each particle already advanced to the frame's end. Live particles fill the first count_
 * slots of particles_, and EnsureStorage keeps vertices_ the same size. Changes set
 * verticesDirty_, and vertices() rebuilds the vertices when they are next asked for. Systems
 * without a seed of their own share the global seed and stream counter, so the order in which they
 * wake decides their patterns.
 */
#include "engine/particles/ParticleSystem.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"

namespace tf {

namespace {

constexpr float kGravity = 9.81f;
// A shorter cycle would make a looping system spin through cycles for nothing.
constexpr float kMinDuration = 0.05f;
constexpr int kParticleLimit = 100000;

std::uint64_t g_globalSeed = ParticleSystem::kDefaultGlobalSeed;
std::uint64_t g_nextStream = 0;

float CycleLength(float duration) {
    return std::max(duration, kMinDuration);
}

}  // namespace

// Restarts the stream numbering too, so the next unseeded system to wake gets stream 0. Systems
// already awake keep the generator they have.
void ParticleSystem::SetGlobalSeed(std::uint64_t seed) {
    g_globalSeed = seed;
    g_nextStream = 0;
}

std::uint64_t ParticleSystem::globalSeed() {
    return g_globalSeed;
}

// Skips the object itself. The callbacks below pass false for `withChildren` because this walk
// does the descending; passing true would start another walk from each child.
template <class F>
void ParticleSystem::ForEachChild(F&& visit) {
    GameObject& self = gameObject();
    self.ForEachInTree(
        [&](GameObject& go) {
            if (&go == &self) {
                return;
            }
            if (ParticleSystem* ps = go.GetComponent<ParticleSystem>()) {
                visit(*ps);
            }
        },
        false);
}

template <class F>
void ParticleSystem::ForEachChild(F&& visit) const {
    const_cast<ParticleSystem*>(this)->ForEachChild([&](const ParticleSystem& ps) { visit(ps); });
}

// The warnings leave the fields as they are: CycleLength and EnsureStorage apply the limits
// wherever the values are used. A positive duration below kMinDuration is raised without a
// warning.
void ParticleSystem::Awake() {
    if (!(duration > 0.0f)) {
        LogWarning(fmt::format("ParticleSystem on {}: duration {} is not positive; using {} s",
                               gameObject().name(), duration, kMinDuration));
    }
    if (maxParticles < 0 || maxParticles > kParticleLimit) {
        LogWarning(fmt::format("ParticleSystem on {}: maxParticles {} out of 0..{}; clamped",
                               gameObject().name(), maxParticles, kParticleLimit));
    }
    EnsureStorage();
    // The counter advances only for systems without a seed, so giving one system a fixed seed
    // takes no stream number from the others.
    random_.Seed(seed != 0 ? seed : ParticleRandom::Mix(g_globalSeed, g_nextStream++));
}

void ParticleSystem::OnEnable() {
    // The object may have moved while it was disabled; without this, the first births would be
    // spread along the line from its old place to the new one.
    havePreviousPosition_ = false;
    if (playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    // A pooled effect shown again elsewhere starts clean.
    Stop(false, true);
}

void ParticleSystem::LateUpdate() {
    // Children are left out because they step in their own LateUpdate; including them would
    // advance them twice a frame.
    Simulate(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime(), false);
}

// Play and Emit call this as well as Awake, so a changed `maxParticles` takes effect at the next
// of those calls. Shrinking drops the particles at the end of the array.
void ParticleSystem::EnsureStorage() {
    const auto wanted = static_cast<std::size_t>(std::clamp(maxParticles, 0, kParticleLimit));
    if (particles_.size() != wanted) {
        particles_.resize(wanted);
        vertices_.resize(wanted);
        count_ = std::min(count_, wanted);
        verticesDirty_ = true;
    }
}

void ParticleSystem::Play(bool withChildren) {
    EnsureStorage();
    // A system that is still playing is not restarted, and that includes a one-shot waiting for
    // its last particles to die. After Stop without `clear`, Play starts a new cycle among the
    // particles still alive.
    if (!playing_) {
        if (seed != 0) {
            random_.Seed(seed);  // a fixed seed plays the same pattern every time
        }
        playing_ = true;
        emitting_ = true;
        time_ = 0.0f;
        rateCarry_ = 0.0f;
        delayLeft_ = std::max(0.0f, startDelay.Sample(random_));
        // With no particles left, a stopped system skips Simulate and its previous position goes
        // stale. With some alive, Simulate has kept the position up to date, so it can stay.
        if (count_ == 0) {
            havePreviousPosition_ = false;
        }
    }
    if (withChildren) {
        ForEachChild([](ParticleSystem& child) { child.Play(false); });
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear) {
        count_ = 0;
        verticesDirty_ = true;
    }
    if (withChildren) {
        ForEachChild([clear](ParticleSystem& child) { child.Stop(false, clear); });
    }
}

void ParticleSystem::Clear(bool withChildren) {
    count_ = 0;
    verticesDirty_ = true;
    if (withChildren) {
        ForEachChild([](ParticleSystem& child) { child.Clear(false); });
    }
}

float ParticleSystem::totalDuration(bool withChildren) const {
    // A one-shot with delay 0.5, duration 2 and lifetime 3 gives 5.5 s, since the last birth can
    // come at the very end of the cycle. One looping child makes the whole result infinite.
    float total = looping ? std::numeric_limits<float>::infinity()
                          : startDelay.Largest() + CycleLength(duration) + startLifetime.Largest();
    if (withChildren) {
        ForEachChild([&total](const ParticleSystem& child) {
            total = std::max(total, child.totalDuration(false));
        });
    }
    return total;
}

ParticleSystem::Pose ParticleSystem::CurrentPose() const {
    const Transform& t = transform();
    Pose pose;
    pose.position = t.position();
    pose.rotation = t.rotation();
    pose.scale = t.lossyScale();
    // Sizes need a single factor, so a mirrored axis counts by its magnitude: scale (2, -1, 3)
    // gives 2. pose.scale keeps its signs for positions.
    const glm::vec3 s = glm::abs(pose.scale);
    pose.uniformScale = (s.x + s.y + s.z) / 3.0f;
    return pose;
}

void ParticleSystem::Simulate(float dt, bool withChildren) {
    if (withChildren) {
        // Children go first because the early return below would otherwise keep them from
        // advancing under a parent that is stopped and empty.
        ForEachChild([dt](ParticleSystem& child) { child.Simulate(dt, false); });
    }
    if (!(dt > 0.0f) || (!playing_ && count_ == 0)) {
        return;
    }
    const Pose pose = CurrentPose();
    // Old particles move before new ones are added. EmitAt already ages newborns to the end of
    // this frame, so the reverse order would age them twice.
    StepParticles(dt, pose);
    if (emitting_) {
        RunEmission(dt, pose);
    }
    // Recorded during the start delay as well, so the first births after it are placed along the
    // latest frame's movement.
    previousPosition_ = pose.position;
    havePreviousPosition_ = true;
    if (playing_ && !emitting_ && count_ == 0) {
        playing_ = false;  // a one-shot system is over
    }
    verticesDirty_ = true;
}

void ParticleSystem::Emit(int count) {
    EnsureStorage();
    EmitAt(count, 0.0f, 1.0f, CurrentPose());
    verticesDirty_ = true;
}

void ParticleSystem::StepParticles(float dt, const Pose& pose) {
    // Exponential decay does not depend on how time is cut up: two steps of dt / 2 slow a particle
    // as much as one step of dt.
    const float keep = damping > 0.0f ? std::exp(-damping * dt) : 1.0f;
    // Local velocities are turned by the object's rotation when drawn, so world down is first
    // turned the opposite way. Gravity then still pulls straight down under a tilted emitter.
    const glm::vec3 down = simulationSpace == SimulationSpace::World
                               ? glm::vec3(0.0f, -1.0f, 0.0f)
                               : glm::inverse(pose.rotation) * glm::vec3(0.0f, -1.0f, 0.0f);
    for (std::size_t i = 0; i < count_;) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last live particle fills the gap, so the array stays packed but its order
            // changes. The index stays put because the moved particle has not been stepped yet.
            p = particles_[--count_];
            continue;
        }
        p.velocity += down * (p.gravity * dt);
        p.velocity *= keep;
        p.position += p.velocity * dt;
        p.rotation += p.rotationSpeed * dt;
        ++i;
    }
}

void ParticleSystem::RunEmission(float dt, const Pose& pose) {
    float clock = 0.0f;  // seconds into this frame
    if (delayLeft_ > 0.0f) {
        // Whatever the delay leaves of the frame still emits: with 0.3 s to wait and dt 0.5,
        // emission runs for the last 0.2 s.
        const float wait = std::min(delayLeft_, dt);
        delayLeft_ -= wait;
        clock += wait;
        if (delayLeft_ > 0.0f) {
            return;
        }
    }
    const float cycle = CycleLength(duration);
    // Converts a time within the cycle to a time within the frame, then gives EmitAt the age the
    // particle will have at the frame's end and how far the emitter had moved. `clock` is captured
    // by reference, so it must not advance until the segment's births are done.
    const auto emitAtSystemTime = [&](int count, float systemTime, float segmentStart) {
        const float sinceFrameStart = clock + (systemTime - segmentStart);
        EmitAt(count, std::max(0.0f, dt - sinceFrameStart),
               std::clamp(sinceFrameStart / dt, 0.f, 1.f), pose);
    };
    // Each pass covers the frame up to its end or the cycle's end, whichever comes first. At time
    // 4.8 of a 5 s cycle, a 0.5 s frame runs 0.2 s, wraps, and runs 0.3 s of the next cycle.
    while (clock < dt && emitting_) {
        const float t0 = time_;
        const float step = std::min(dt - clock, cycle - t0);
        const float t1 = t0 + step;
        if (rateOverTime > 0.0f && step > 0.0f) {
            // The k-th new particle is born when the running count reaches k.
            const float carried = rateCarry_;
            // With rate 10, a carry of 0.7 and a 0.25 s step, the count reaches 3.2: births fall
            // 0.03, 0.13 and 0.23 s into the step and 0.2 is carried on. Births that find no room
            // are dropped, not saved for later.
            rateCarry_ += rateOverTime * step;
            const float whole = std::floor(rateCarry_);
            rateCarry_ -= whole;
            const auto room = static_cast<float>(particles_.size() - count_);
            const int n = static_cast<int>(std::min(whole, room));
            for (int k = 1; k <= n; ++k) {
                emitAtSystemTime(1, t0 + (static_cast<float>(k) - carried) / rateOverTime, t0);
            }
        }
        for (const ParticleBurst& b : bursts) {
            const auto fire = [&](float at) {
                const int extra = b.maxCount > b.count ? b.maxCount - b.count : 0;
                // With count 5 and maxCount 8, the draw is scaled by 4 and cut to 0..3, so 5 to 8
                // particles are equally likely.
                const int pick =
                    extra > 0
                        ? static_cast<int>(random_.Value() * (static_cast<float>(extra) + 1.0f))
                        : 0;
                emitAtSystemTime(b.count + pick, at, t0);
            };
            if (b.interval <= 0.0f || b.cycles == 1) {
                // The segment includes its start but not its end, so a burst on the boundary
                // between two frames fires once. Without an interval, all its cycles fire
                // together.
                if (b.time >= t0 && b.time < t1) {
                    for (int c = 0; c < std::max(1, b.cycles); ++c) {
                        fire(b.time);
                    }
                }
                continue;
            }
            // Repeating bursts (0 cycles: all cycle long), at most a hundred a second.
            const float interval = std::max(b.interval, 0.01f);
            // Jumps to the first repeat not before t0. With time 0.5, interval 0.2 and t0 0.8, k
            // starts at 2 and the burst fires at 0.9.
            int k = std::max(0, static_cast<int>(std::ceil((t0 - b.time) / interval)));
            for (; b.cycles <= 0 || k < b.cycles; ++k) {
                const float at = b.time + static_cast<float>(k) * interval;
                if (at >= t1) {
                    break;
                }
                if (at >= t0) {
                    fire(at);
                }
            }
        }
        clock += step;
        time_ = t1;
        if (t1 >= cycle) {
            if (looping) {
                // rateCarry_ is kept across the wrap, so the steady rate has no hitch where cycles
                // meet.
                time_ = 0.0f;
            } else {
                emitting_ = false;
                time_ = cycle;
            }
        }
    }
}

void ParticleSystem::EmitAt(int count, float ageAtEnd, float along, const Pose& pose) {
    const bool world = simulationSpace == SimulationSpace::World;
    const bool scaleAll = scalingMode == ScalingMode::Hierarchy;
    const glm::vec3 from = havePreviousPosition_ ? previousPosition_ : pose.position;
    // Spreads births along the emitter's path instead of clumping them once a frame: moving from x
    // = 0 to x = 4, a birth at 0.25 starts from x = 1. Only world-space particles use this.
    const glm::vec3 origin = from + (pose.position - from) * along;
    const glm::vec3 down = world ? glm::vec3(0.0f, -1.0f, 0.0f)
                                 : glm::inverse(pose.rotation) * glm::vec3(0.0f, -1.0f, 0.0f);
    const float keep = damping > 0.0f ? std::exp(-damping * ageAtEnd) : 1.0f;
    for (int i = 0; i < count && count_ < particles_.size(); ++i) {
        // Every value is drawn for every particle, so the pattern does not depend on which
        // particles survive their first frame.
        const ParticleShape::Sample at = shape.Emit(random_);
        Particle p;
        p.lifetime = startLifetime.Sample(random_);
        const float speed = startSpeed.Sample(random_);
        p.size = startSize.Sample(random_);
        p.rotation = startRotation.Sample(random_);
        p.rotationSpeed = rotationSpeed.Sample(random_);
        p.color = startColor.Sample(random_);
        p.gravity = gravityModifier.Sample(random_) * kGravity;
        if (p.lifetime <= ageAtEnd) {
            continue;
        }
        glm::vec3 offset = at.position * pose.scale;  // the shape always grows with the object
        glm::vec3 velocity = at.direction * speed;
        if (world) {
            offset = pose.rotation * offset;
            velocity = pose.rotation * velocity;
            // World particles are not scaled when drawn, so hierarchy scaling has to be built in
            // at birth. Local ones get it in RefreshVertices.
            if (scaleAll) {
                velocity *= pose.uniformScale;
                p.size *= pose.uniformScale;
                p.gravity *= pose.uniformScale;
            }
            p.position = origin + offset;
        } else {
            // Local particles are kept in the object's unscaled frame under hierarchy scaling
            // (the scale is applied when drawn), and with the shape's scale baked in otherwise.
            p.position = scaleAll ? at.position : offset;
        }
        // Catch up the part of the frame since its birth.
        p.age = ageAtEnd;
        velocity += down * (p.gravity * ageAtEnd);
        velocity *= keep;
        p.position += velocity * ageAtEnd;
        p.rotation += p.rotationSpeed * ageAtEnd;
        p.velocity = velocity;
        particles_[count_++] = p;
    }
}

std::span<const ParticleVertex> ParticleSystem::vertices() const {
    const bool local = simulationSpace == SimulationSpace::Local;
    // Local particles are drawn through the object's transform, so moving the object after the
    // simulation also calls for a rebuild. The returned span points into vertices_ and is
    // overwritten by the next rebuild.
    if (verticesDirty_ || (local && transform().version() != verticesTransformVersion_)) {
        RefreshVertices();
    }
    return {vertices_.data(), count_};
}

void ParticleSystem::RefreshVertices() const {
    const bool local = simulationSpace == SimulationSpace::Local;
    const bool scaleAll = scalingMode == ScalingMode::Hierarchy;
    const Pose pose = CurrentPose();
    for (std::size_t i = 0; i < count_; ++i) {
        const Particle& p = particles_[i];
        ParticleVertex& v = vertices_[i];
        // Curves run on the share of life used: age 1 of lifetime 4 evaluates them at 0.25.
        const float t = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        v.color = p.color * colorOverLifetime.Evaluate(t);
        v.size = p.size * sizeOverLifetime.Evaluate(t);
        v.rotation = p.rotation;
        if (local) {
            const glm::vec3 s = scaleAll ? pose.scale : glm::vec3(1.0f);
            v.position = pose.position + pose.rotation * (p.position * s);
            v.velocity = pose.rotation * (p.velocity * s);
            if (scaleAll) {
                v.size *= pose.uniformScale;
            }
        } else {
            v.position = p.position;
            v.velocity = p.velocity;
        }
    }
    verticesDirty_ = false;
    verticesTransformVersion_ = transform().version();
}

// Registers the settings only; running state such as the clock, the carry and the live particles
// is left out.
TF_REGISTER_COMPONENT(ParticleSystem, [](auto& t) {
    t.Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("rotationSpeed", &ParticleSystem::rotationSpeed)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("scalingMode", &ParticleSystem::scalingMode)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("seed", &ParticleSystem::seed)
        .Field("unscaledTime", &ParticleSystem::unscaledTime)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shape", &ParticleSystem::shape)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Field("damping", &ParticleSystem::damping)
        .Field("texture", &ParticleSystem::texture)
        .Field("blendMode", &ParticleSystem::blendMode)
        .Field("renderMode", &ParticleSystem::renderMode)
        .Field("lengthScale", &ParticleSystem::lengthScale);
})

}  // namespace tf
