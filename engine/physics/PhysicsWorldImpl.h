#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/CapsuleBoxPairs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

// Internal to the physics world: the Bullet objects it owns.
namespace tf {

// Pairs Bullet may consider: never two static colliders, and only layers that collide.
// Query objects (no body) fall back to Bullet's group test.
class LayerPairFilter : public btOverlapFilterCallback {
  public:
    explicit LayerPairFilter(const LayerCollisionMatrix& matrix) : matrix_(matrix) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const PhysicsBody* a = BodyOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        const PhysicsBody* b = BodyOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        if (a == nullptr || b == nullptr) {
            return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0 &&
                   (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) != 0;
        }
        if (a->mode == BodyMode::Static && b->mode == BodyMode::Static) {
            return false;
        }
        return matrix_.Collides(a->collider->gameObject().layer(),
                                b->collider->gameObject().layer());
    }

  private:
    const LayerCollisionMatrix& matrix_;
};

// A trigger's contacts are worked out afresh every step. Bullet keeps a pair's contact points
// from step to step and drops one only when it drifts sideways or comes apart along its
// normal; a body crossing a trigger straight along that normal would keep its first point, and
// so its overlap, until the boxes of bounds part, which for a turned trigger is long after it
// left. Solid pairs keep their points: the solver builds on them.
inline void FreshTriggerContacts(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                 const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // A pair Bullet leaves alone this step (both asleep) keeps its points: still inside.
    if (pair.m_algorithm != nullptr && (!a->hasContactResponse() || !b->hasContactResponse()) &&
        dispatcher.needsCollision(a, b)) {
        thread_local btManifoldArray manifolds;  // keeps its capacity: no allocation once warm
        manifolds.resize(0);
        pair.m_algorithm->getAllContactManifolds(manifolds);
        for (int i = 0; i < manifolds.size(); ++i) {
            manifolds[i]->clearManifold();
        }
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Bullet's default pools hold 4096 contact manifolds and 4096 pair algorithms (4.4 MB, most
// of the physics world's memory). A full river (300 logs, most of them jostling in the crane
// pools) peaks at about 2,700 pairs, each with a manifold and an algorithm: three quarters of
// the default leave room for that. Past the pools Bullet allocates one by one.
inline btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 3072;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 3072;
    return info;
}

struct PhysicsWorld::Impl {
    explicit Impl(const LayerCollisionMatrix& matrix)
        : configuration(PoolSizes()),
          dispatcher(&configuration),
          filter(matrix),
          world(&dispatcher, &broadphase, &solver, &configuration) {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        capsuleBoxPairs.Register(dispatcher);
        dispatcher.setNearCallback(&FreshTriggerContacts);
    }
    btDefaultCollisionConfiguration configuration;
    CapsuleBoxPairs capsuleBoxPairs;  // before the dispatcher, which uses it
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    LayerPairFilter filter;
    btDiscreteDynamicsWorld world;
    // Reused by the overlap queries so that they allocate nothing once warm.
    btSphereShape querySphere{1.0f};
    btBoxShape queryBox{btVector3(1, 1, 1)};
    btCollisionObject queryObject;
    btAlignedObjectArray<const btDbvtNode*> nodeStack;
};

}  // namespace tf
