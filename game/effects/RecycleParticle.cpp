#include "game/effects/RecycleParticle.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/core/CoDelegator.h"
#include "game/core/ObjectPool.h"
#include "game/effects/ParticleMgr.h"

namespace game {

void RecycleParticle::Play() {
    const std::optional<float> wait = ParticleMgr::Instance().playParticles(gameObject());
    if (!wait) {
        return;  // no particle system: nothing plays and nothing recycles it
    }
    // On the shared runner, so the wait goes on whatever happens to this object meanwhile.
    CoDelegator::Coroutine(RecycleAfter(this, *wait), "RecycleParticle");
}

tf::Routine RecycleParticle::RecycleAfter(tf::Handle<RecycleParticle> self, float seconds) {
    co_await tf::WaitForSeconds{seconds};
    if (RecycleParticle* p = self.get()) {
        p->Recycle();
    }
}

void RecycleParticle::Recycle() {
    ObjectPool::Instance().Recycle(&gameObject(), true);
}

void RecycleParticle::OnEnable() {
    ParticleMgr::Instance().stopParticles(gameObject());
}

void RecycleParticle::OnDisable() {
    ParticleMgr::Instance().stopParticles(gameObject());
}

}  // namespace game

TF_REGISTER_COMPONENT(game::RecycleParticle)
