/*
 * Turns broadcast messages and direct calls into pooled effects. Both go through Take, which
 * fetches an object from ObjectPool and makes sure it carries a RecycleParticle; a CreateParticle
 * overload then places it and calls Play, and that component hands the object back once the
 * effect's time is up. PreLoadPrefab fills the pool through the same Take, and after it has run a
 * newly built object counts as growth and is logged.
 */
#include "game/effects/ParticleMgr.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/EnumTraits.h"
#include "game/core/ObjectPool.h"
#include "game/core/Send.h"
#include "game/effects/RecycleParticle.h"

namespace game {

void ParticleMgr::InitMsg() {
    Send::RegisterMsg(SendType::PlayShowSmoke,
                      BroadcastCallBack::Bind<&ParticleMgr::OnPlayShowSmoke>(this));
    Send::RegisterMsg(SendType::PlayUpdataSmoke,
                      BroadcastCallBack::Bind<&ParticleMgr::OnPlayUpdataSmoke>(this));
    Send::RegisterMsg(SendType::playSprayFx,
                      BroadcastCallBack::Bind<&ParticleMgr::OnPlaySprayFx>(this));
}

// Each binding names the same method and object as its partner in InitMsg, so the two lists have
// to change together.
void ParticleMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::PlayShowSmoke,
                        BroadcastCallBack::Bind<&ParticleMgr::OnPlayShowSmoke>(this));
    Send::UnregisterMsg(SendType::PlayUpdataSmoke,
                        BroadcastCallBack::Bind<&ParticleMgr::OnPlayUpdataSmoke>(this));
    Send::UnregisterMsg(SendType::playSprayFx,
                        BroadcastCallBack::Bind<&ParticleMgr::OnPlaySprayFx>(this));
}

int ParticleMgr::AheadCount(ParticleType type) {
    // Sprays come in bursts when a yard throws its logs into the river (about twenty within two
    // seconds, each shown for 1.5 s); smoke, confetti and upgrade flashes play a few at a time.
    return type == ParticleType::WaterGeysir ? 32 : 4;
}

// Builds 32 sprays and 4 of each of the other four effects, 48 objects when each has a template,
// without playing them.
void ParticleMgr::PreLoadPrefab() {
    ObjectPool& pool = ObjectPool::Instance();
    std::vector<tf::GameObject*> made;
    for (const auto& entry : EnumTraits<ParticleType>::values) {
        if (entry.value == ParticleType::None) {
            continue;
        }
        made.clear();
        for (int i = 0; i < AheadCount(entry.value); ++i) {
            tf::GameObject* go = Take(entry.value, pool.GetTrans());
            if (go == nullptr) {
                break;  // no template: the loader said so
            }
            made.push_back(go);
        }
        // Recycled only once the whole batch is made: an object returned inside the loop above
        // could be handed out again by the next Take, and the batch would not grow.
        for (tf::GameObject* go : made) {
            pool.Recycle(go, true);
        }
    }
    // Set last, so the objects made above aren't logged as growth.
    preloaded_ = true;
}

// Null for None or when the pool gives nothing; otherwise the object has a RecycleParticle, which
// is why callers use that component unchecked.
tf::GameObject* ParticleMgr::Take(ParticleType type, tf::GameObject* parent) {
    if (type == ParticleType::None) {
        return nullptr;
    }
    tf::GameObject* go = ObjectPool::Instance().GetGO("Particles", type, parent, false);
    if (go != nullptr && go->GetComponent<RecycleParticle>() == nullptr) {
        go->AddComponent<RecycleParticle>();  // a new object, not one from the pool
        // Types run from 0 to 5 and the array has 8 slots, so each has its own flag; a type
        // numbered 9 would share slot 1 with FX_Upgrade.
        auto& logged = grewLogged_[static_cast<std::size_t>(type) % grewLogged_.size()];
        if (preloaded_ && !logged) {
            logged = true;
            tf::Log(
                fmt::format("ParticleMgr: more {} effects at once than the {} made ahead; the "
                            "pool grows",
                            EnumName(type), AheadCount(type)));
        }
    }
    return go;
}

tf::GameObject* ParticleMgr::CreateParticle(ParticleType type, const glm::vec3& spawnPos) {
    tf::GameObject* go = Take(type, ObjectPool::Instance().GetTrans());
    if (go == nullptr) {
        return nullptr;
    }
    go->transform().SetPosition(spawnPos);
    // A reused object may still have the scale a smoke or confetti message gave it.
    go->transform().SetLocalScale(glm::vec3(1.0f));
    go->GetComponent<RecycleParticle>()->Play();
    return go;
}

tf::GameObject* ParticleMgr::CreateParticle(ParticleType type, tf::GameObject* parent,
                                            bool isReset) {
    tf::GameObject* go = Take(type, parent);
    if (go == nullptr) {
        return nullptr;
    }
    if (isReset) {
        go->transform().SetLocalPosition(glm::vec3(0.0f));
        go->transform().SetLocalScale(glm::vec3(1.0f));
        go->transform().SetLocalEulerAngles(glm::vec3(0.0f));
    }
    go->GetComponent<RecycleParticle>()->Play();
    return go;
}

tf::GameObject* ParticleMgr::CreateParticle(ParticleType type, const glm::vec3& spawnPos,
                                            tf::GameObject* parent) {
    tf::GameObject* go = Take(type, parent);
    if (go == nullptr) {
        return nullptr;
    }
    // Local to the parent here, while the overload without a parent takes a world position; the
    // rotation is left as it was.
    go->transform().SetLocalPosition(spawnPos);
    go->transform().SetLocalScale(glm::vec3(1.0f));
    go->GetComponent<RecycleParticle>()->Play();
    return go;
}

void ParticleMgr::OnPlayShowSmoke(MsgArgs args) {
    const glm::vec3 position = MsgArg<glm::vec3>(args, 0);
    const float scale = MsgArg<float>(args, 1, 1.0f);
    if (tf::GameObject* go = CreateParticle(ParticleType::FX_Smoke, position)) {
        // Has to follow CreateParticle, which sets the scale to 1.
        go->transform().SetLocalScale(glm::vec3(scale));
    }
}

void ParticleMgr::OnPlayUpdataSmoke(MsgArgs args) {
    const glm::vec3 position = MsgArg<glm::vec3>(args, 0);
    const float scale = MsgArg<float>(args, 1, 1.0f);
    if (tf::GameObject* go = CreateParticle(ParticleType::FX_ConfettiExplosion, position)) {
        go->transform().SetLocalScale(glm::vec3(scale));
    }
}

void ParticleMgr::OnPlaySprayFx(MsgArgs args) {
    CreateParticle(ParticleType::WaterGeysir, MsgArg<glm::vec3>(args, 0));
}

}  // namespace game
