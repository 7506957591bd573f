#pragma once

#include <glm/vec3.hpp>

#include <array>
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
    // Makes, ahead of play, as many of each effect as a full world shows at once and files them
    // in the pool, so effects never instantiate mid-play. Should a moment still need more, the
    // pool grows and says so once per effect.
    void PreLoadPrefab();
    // How many of an effect PreLoadPrefab makes.
    static int AheadCount(ParticleType type);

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

    bool preloaded_ = false;
    std::array<bool, 8> grewLogged_{};  // by type: the pool's growth was logged
};

}  // namespace game
