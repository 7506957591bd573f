#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/particles/ColorGradient.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleBurst.h"
#include "engine/particles/ParticleEnums.h"
#include "engine/particles/ParticleRandom.h"
#include "engine/particles/ParticleShape.h"
#include "engine/particles/ValueCurve.h"
#include "engine/particles/ValueRange.h"
#include "engine/scene/Component.h"

namespace tf {

// A particle emitter: smoke puffs, spray, chips, sparkles. Content sets every field (see
// docs/particles.md); code plays and stops it. Storage is a fixed array of `maxParticles` made
// at Awake, so a warm system never allocates. The system simulates itself once per frame in
// LateUpdate (after tweens and routines have moved objects), on scaled time unless
// `unscaledTime` is set. Child particle systems below the object play, stop and clear with it
// when asked `withChildren`.
class ParticleSystem : public Component {
  public:
    ParticleSystem() { SetKind(ComponentKind::ParticleSystem); }
    std::string_view TypeName() const override { return "ParticleSystem"; }

    // Main.
    float duration = 5.0f;  // seconds of one emission cycle
    bool looping = true;
    FloatRange startDelay{0.0f};
    FloatRange startLifetime{5.0f};
    FloatRange startSpeed{5.0f};
    FloatRange startSize{1.0f};
    FloatRange startRotation{0.0f};  // degrees
    FloatRange rotationSpeed{0.0f};  // degrees per second
    ColorRange startColor;
    FloatRange gravityModifier{0.0f};  // × 9.81 units/s² downward
    SimulationSpace simulationSpace = SimulationSpace::Local;
    ScalingMode scalingMode = ScalingMode::Hierarchy;
    int maxParticles = 1000;
    bool playOnAwake = true;
    std::uint32_t seed = 0;  // 0: a stream of the global seed
    bool unscaledTime = false;

    // Emission.
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;

    ParticleShape shape;

    // Over each particle's lifetime (0 at birth, 1 at death).
    ColorGradient colorOverLifetime;  // multiplies the start colour
    ValueCurve sizeOverLifetime;      // multiplies the start size
    float damping = 0.0f;             // share of speed lost per second, as a rate (v·e^(-d·t))

    // For the renderer.
    std::string texture;  // resource path ("Atlas/UI/glow"); empty: a plain soft dot
    ParticleBlendMode blendMode = ParticleBlendMode::Alpha;
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    float lengthScale = 1.0f;  // stretched: quad length = size + speed × lengthScale × 0.1 s

    void Play(bool withChildren = true);
    // Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Advances the system by `dt` seconds, as a frame does.
    void Simulate(float dt, bool withChildren = false);
    // Emits `count` particles now (within the free room).
    void Emit(int count);

    // Played and not yet stopped: a one-shot system stops by itself once its duration is over
    // and its last particle has died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Not playing and no particle left.
    bool isStopped() const { return !playing_ && count_ == 0; }
    bool IsAlive() const { return playing_ || count_ > 0; }
    int particleCount() const { return static_cast<int>(count_); }
    int capacity() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle (after the start delay).
    float time() const { return time_; }
    // How long one play lasts until its last particle has died (start delay + duration + the
    // longest lifetime), the longest over the child systems too; infinite when looping.
    float totalDuration(bool withChildren = true) const;

    // The live particles in world space, for the renderer.
    std::span<const ParticleVertex> vertices() const;
    // The live particles as simulated (in `simulationSpace`), for tools and tests.
    std::span<const Particle> particles() const { return {particles_.data(), count_}; }

    // The seed of systems whose `seed` is 0: each such system draws its own stream from it in
    // the order the systems wake, so a run with the same seed repeats.
    static constexpr std::uint64_t kDefaultGlobalSeed = 0x2545F4914F6CDD1DULL;
    static void SetGlobalSeed(std::uint64_t seed);
    static std::uint64_t globalSeed();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        float uniformScale = 1.0f;
    };
    template <class F>
    void ForEachChild(F&& visit);
    template <class F>
    void ForEachChild(F&& visit) const;
    void EnsureStorage();
    Pose CurrentPose() const;
    void StepParticles(float dt, const Pose& pose);
    void RunEmission(float dt, const Pose& pose);
    // Emits `count` particles born `ageAtEnd` seconds before the end of the frame, with the
    // emitter `along` (0..1) of the way from last frame's position to this frame's.
    void EmitAt(int count, float ageAtEnd, float along, const Pose& pose);
    void RefreshVertices() const;

    std::vector<Particle> particles_;
    std::size_t count_ = 0;
    mutable std::vector<ParticleVertex> vertices_;
    mutable bool verticesDirty_ = true;
    mutable unsigned verticesTransformVersion_ = 0;
    ParticleRandom random_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    float rateCarry_ = 0.0f;
    bool havePreviousPosition_ = false;
    glm::vec3 previousPosition_{0.0f};
};

}  // namespace tf
