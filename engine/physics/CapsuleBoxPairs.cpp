#include "engine/physics/CapsuleBoxPairs.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <new>

namespace tf {
namespace {

bool IsTrigger(const btCollisionObjectWrapper* w) {
    return !w->getCollisionObject()->hasContactResponse();
}

// Whether the capsule lies clearly outside the box's slab along one of the box's axes: further
// than the contact threshold, with room to spare for the general search's rounding.
bool ApartAlongBoxAxis(const btCollisionObjectWrapper* capsuleWrap,
                       const btCollisionObjectWrapper* boxWrap, btScalar threshold) {
    const auto* capsule = static_cast<const btCapsuleShape*>(capsuleWrap->getCollisionShape());
    const auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
    const btTransform& c = capsuleWrap->getWorldTransform();
    const btTransform& b = boxWrap->getWorldTransform();
    const btVector3 axis = c.getBasis().getColumn(capsule->getUpAxis()) * capsule->getHalfHeight();
    const btVector3 p0 = b.invXform(c.getOrigin() + axis);
    const btVector3 p1 = b.invXform(c.getOrigin() - axis);
    const btVector3 reach = box->getHalfExtentsWithMargin() +
                            btVector3(1, 1, 1) * (capsule->getRadius() + 2 * threshold + 0.01f);
    for (int k = 0; k < 3; ++k) {
        if (std::min(p0[k], p1[k]) > reach[k] || std::max(p0[k], p1[k]) < -reach[k]) {
            return true;
        }
    }
    return false;
}

}  // namespace

class CapsuleBoxPairs::Algorithm : public btConvexConvexAlgorithm {
  public:
    using btConvexConvexAlgorithm::btConvexConvexAlgorithm;

    void processCollision(const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1, const btDispatcherInfo& info,
                          btManifoldResult* result) override {
        // The first time through Bullet makes the pair's manifold (in the order it always has).
        auto* manifold = const_cast<btPersistentManifold*>(getManifold());
        if (manifold != nullptr) {
            const bool capsuleFirst =
                body0->getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
            const btCollisionObjectWrapper* capsule = capsuleFirst ? body0 : body1;
            const btCollisionObjectWrapper* box = capsuleFirst ? body1 : body0;
            if (ApartAlongBoxAxis(capsule, box, manifold->getContactBreakingThreshold())) {
                result->setPersistentManifold(manifold);
                result->refreshContactPoints();
                return;
            }
        }
        btConvexConvexAlgorithm::processCollision(body0, body1, info, result);
    }
};

CapsuleBoxPairs::CapsuleBoxPairs() = default;

void CapsuleBoxPairs::Register(btCollisionDispatcher& dispatcher) {
    dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, this);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, this);
}

btCollisionAlgorithm* CapsuleBoxPairs::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    btConvexPenetrationDepthSolver* depth =
        IsTrigger(body0) || IsTrigger(body1) ? static_cast<btConvexPenetrationDepthSolver*>(&token_)
                                             : &exact_;
    // Bullet's pool hands out blocks the size of its largest algorithm: no room for more fields.
    static_assert(sizeof(Algorithm) == sizeof(btConvexConvexAlgorithm));
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Algorithm));
    // Bullet's own defaults for a convex pair: no perturbed extra contacts.
    return new (memory) Algorithm(info.m_manifold, info, body0, body1, depth, 0, 3);
}

bool CapsuleBoxPairs::TokenDepth::calcPenDepth(btVoronoiSimplexSolver& /*simplex*/,
                                               const btConvexShape* /*a*/,
                                               const btConvexShape* /*b*/, const btTransform& ta,
                                               const btTransform& /*tb*/, btVector3& axis,
                                               btVector3& onA, btVector3& onB,
                                               btIDebugDraw* /*draw*/) {
    // A hundredth of a unit deep, straight up: an overlap, and nothing reads more of it.
    axis = btVector3(0, 1, 0);
    onA = ta.getOrigin();
    onB = onA - axis * btScalar(0.01);
    return true;
}

}  // namespace tf
