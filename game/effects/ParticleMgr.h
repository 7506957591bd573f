#pragma once

#include <glm/vec3.hpp>

#include <functional>
#include <optional>

#include "game/core/MsgValue.h"
#include "game/core/Singleton.h"
#include "game/effects/EffectDefaults.h"
#include "game/effects/ParticleType.h"

namespace tf {
class GameObject;
}

namespace game {

// Plays pooled particle effects: smoke and confetti on station and vehicle changes, spray where
// logs hit the water.
class ParticleMgr : public Singleton<ParticleMgr> {
  public:
    // How an effect is played (its run time, nothing without a particle system) and stopped.
    std::function<std::optional<float>(tf::GameObject&)> playParticles = DefaultPlayParticles;
    std::function<void(tf::GameObject&)> stopParticles = DefaultStopParticles;

    void Init() { InitMsg(); }
    void InitMsg();
    void ClearMsg();
    void PreLoadPrefab() {}

    // At a world position under the pool root, scale 1.
    tf::GameObject* CreateParticle(ParticleType type, const glm::vec3& spawnPos);
    // As a child of `parent`; with `isReset` at its origin, unrotated, scale 1.
    tf::GameObject* CreateParticle(ParticleType type, tf::GameObject* parent, bool isReset);
    // Inside an interface panel, at a position relative to it.
    tf::GameObject* CreateParticle(ParticleType type, const glm::vec3& spawnPos,
                                   tf::GameObject* parent);

  private:
    void OnPlayShowSmoke(MsgArgs args);
    void OnPlayUpdataSmoke(MsgArgs args);
    void OnPlaySprayFx(MsgArgs args);
    tf::GameObject* Take(ParticleType type, tf::GameObject* parent);
};

}  // namespace game
