/*
 * Forwards game code's physics calls to the PhysicsWorld of the current engine. Each call looks
 * that world up afresh and keeps no state here, so callers need not hold a world pointer. The list
 * queries empty the caller's list before the lookup, then pass their arguments on and return the
 * number of results. The layer setting is written into that world's own matrix, so it does nothing
 * without an engine and ends with the world.
 */
#pragma once

#include <limits>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace tf {

// The queries of the current engine's physics world, for game code. With no engine every
// query finds nothing.
class Physics {
  public:
    // The world cuts this to kMaxRayDistance, so a ray with the default distance still has a
    // finite end.
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // On a miss, or with no engine, `hit` keeps whatever it held before.
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit,
                        float maxDistance = kInfinity, std::uint32_t layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        PhysicsWorld* w = PhysicsWorld::Current();
        return w != nullptr && w->Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
    }
    static int RaycastAll(glm::vec3 origin, glm::vec3 direction, std::vector<RaycastHit>& hits,
                          float maxDistance = kInfinity, std::uint32_t layerMask = kAllLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        // Cleared before the lookup, so that old hits do not survive a call made with no engine.
        hits.clear();
        PhysicsWorld* w = PhysicsWorld::Current();
        return w != nullptr
                   ? w->RaycastAll(origin, direction, hits, maxDistance, layerMask, triggers)
                   : 0;
    }
    static int OverlapSphere(
        glm::vec3 center, float radius, std::vector<Collider*>& out,
        std::uint32_t layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        out.clear();
        PhysicsWorld* w = PhysicsWorld::Current();
        return w != nullptr ? w->OverlapSphere(center, radius, out, layerMask, triggers) : 0;
    }
    static int OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation,
                          std::vector<Collider*>& out, std::uint32_t layerMask = kAllLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        out.clear();
        PhysicsWorld* w = PhysicsWorld::Current();
        return w != nullptr ? w->OverlapBox(center, halfExtents, rotation, out, layerMask, triggers)
                            : 0;
    }
    static void IgnoreLayerCollision(int a, int b, bool ignore = true) {
        if (PhysicsWorld* w = PhysicsWorld::Current()) {
            w->layerMatrix().IgnoreLayerCollision(a, b, ignore);
        }
    }
};

}  // namespace tf
