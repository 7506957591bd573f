#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btConvexPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>

class btCollisionDispatcher;

namespace tf {

// Contacts between a capsule and a box (a river log and a lane wall or end trigger), the most
// common pair of the game and the dearest one in Bullet. Two shortcuts, neither of which
// changes a contact:
// - A capsule clearly apart from the box along one of the box's own axes has no contact:
//   Bullet's general distance search (GJK) would find none either, so the pair only refreshes
//   the contact points it had. A log's box of bounds meets three or four wall pieces, while
//   it touches one at most.
// - A trigger only needs to know whether the shapes overlap. When the inner shapes (a capsule's
//   axis, a box less its margin) already overlap they overlap for sure, and a trigger pair
//   then reports a token depth instead of Bullet's exact one (EPA, dearer than the rest of the
//   pair together; a log inside a lane's end trigger would need it every step). Solid pairs
//   keep the exact depth, which their contact response needs.
class CapsuleBoxPairs : public btCollisionAlgorithmCreateFunc {
  public:
    CapsuleBoxPairs();
    // Takes over the capsule-box pairs of the dispatcher (both orders).
    void Register(btCollisionDispatcher& dispatcher);
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;

  private:
    class Algorithm;
    class TokenDepth : public btConvexPenetrationDepthSolver {
      public:
        bool calcPenDepth(btVoronoiSimplexSolver& simplex, const btConvexShape* a,
                          const btConvexShape* b, const btTransform& ta, const btTransform& tb,
                          btVector3& axis, btVector3& onA, btVector3& onB,
                          btIDebugDraw* draw) override;
    };

    btGjkEpaPenetrationDepthSolver exact_;
    TokenDepth token_;
};

}  // namespace tf
