// The ray and overlap queries of the physics world.
#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace tf {
namespace {

// Lets Bullet's ray callbacks apply PhysicsWorld::Accepts. It runs on the broadphase proxy, so a
// rejected body is dropped before its shape is tested.
struct QueryFilter {
    const PhysicsWorld* world;
    std::uint32_t mask;
    QueryTriggerInteraction triggers;
    bool Accepts(const btBroadphaseProxy* proxy) const {
        const PhysicsBody* b = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return b != nullptr && world->Accepts(*b, mask, triggers);
    }
};

struct ClosestHit : btCollisionWorld::ClosestRayResultCallback {
    ClosestHit(const btVector3& from, const btVector3& to, QueryFilter f)
        : ClosestRayResultCallback(from, to), filter(f) {}
    // Replaces Bullet's own group and mask test, so only the query's layer mask and trigger
    // setting decide. A rejected body does not block the ray: what lies behind it can still be the
    // closest hit.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    QueryFilter filter;
};

// Collects every hit into the caller's list (no allocation once the list has grown).
struct AllHits : btCollisionWorld::RayResultCallback {
    AllHits(float length, QueryFilter f, std::vector<RaycastHit>& out)
        : length_(length), filter(f), hits(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    // Fills in all but the point, which RaycastAll works out afterwards from the distance. A
    // normal given in the object's own space is turned by the object's rotation first.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        const btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                          : r.m_collisionObject->getWorldTransform().getBasis() *
                                                r.m_hitNormalLocal;
        RaycastHit hit;
        // The fraction runs from 0 at the origin to 1 at the end: 0.25 on a ray of length 40 is a
        // distance of 10.
        hit.distance = r.m_hitFraction * length_;
        hit.normal = ToGlm(n);
        hit.collider = BodyOf(r.m_collisionObject)->collider;
        hits.push_back(hit);
        return m_closestHitFraction;  // stays 1: keep looking past this hit
    }
    float length_;
    QueryFilter filter;
    std::vector<RaycastHit>& hits;
};

// Notes whether any contact point is an actual overlap.
struct AnyOverlap : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet also reports points for shapes that are close but still apart, with a positive
        // distance. Zero, a bare touch, counts as an overlap.
        if (p.getDistance() <= 0.0f) {
            found = true;
        }
        return 0;
    }
    bool found = false;
};

// Only gathers the objects whose bounds the tree walk finds; filtering and the exact test follow
// in Overlap.
struct LeafCollector : btDbvt::ICollide {
    explicit LeafCollector(std::vector<btCollisionObject*>& out) : leaves(out) {}
    void Process(const btDbvtNode* leaf) override {
        auto* proxy = static_cast<btBroadphaseProxy*>(leaf->data);
        leaves.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    std::vector<btCollisionObject*>& leaves;
};

float RayLength(float maxDistance) {
    // Written as a negated test so that NaN gives 0 too, along with zero and negative distances;
    // callers take 0 as no ray.
    if (!(maxDistance > 0.0f)) {
        return 0.0f;
    }
    // An infinite distance would put the ray's end at infinity, where hit fractions mean nothing.
    return std::min(maxDistance, PhysicsWorld::kMaxRayDistance);
}

}  // namespace

bool PhysicsWorld::Accepts(const PhysicsBody& body, std::uint32_t mask,
                           QueryTriggerInteraction triggers) const {
    const int layer = body.collider->gameObject().layer();
    // The range is checked before the shift, since shifting a 32-bit mask by 32 or more is
    // undefined. A mask of 0b100 accepts layer 2 alone.
    if (layer < 0 || layer >= 32 || ((mask >> layer) & 1u) == 0) {
        return false;
    }
    // Solid bodies pass whatever the trigger setting; the rest concerns triggers only.
    if (!body.trigger) {
        return true;
    }
    switch (triggers) {
        case QueryTriggerInteraction::Ignore:
            return false;
        case QueryTriggerInteraction::Collide:
            return true;
        case QueryTriggerInteraction::UseGlobal:
            break;
    }
    return queriesHitTriggers;
}

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit,
                           float maxDistance, std::uint32_t layerMask,
                           QueryTriggerInteraction triggers) {
    const float length = RayLength(maxDistance);
    const float dirLength = glm::length(direction);
    // A direction that is near zero or NaN has no usable heading, so the call ends before the
    // division below.
    if (length <= 0.0f || !(dirLength > 1e-8f)) {
        return false;
    }
    // Brings in moves made since the last step, so the ray meets colliders where the scene has
    // them now.
    SyncTransforms();
    const glm::vec3 dir = direction / dirLength;
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + dir * length);
    ClosestHit cb(from, to, {this, layerMask, triggers});
    world_->rayTest(from, to, cb);
    if (!cb.hasHit()) {
        return false;
    }
    hit.point = ToGlm(cb.m_hitPointWorld);
    hit.normal = ToGlm(cb.m_hitNormalWorld);
    hit.distance = cb.m_closestHitFraction * length;
    // BodyOf cannot be null here, because the filter let through only objects that have a body.
    hit.collider = BodyOf(cb.m_collisionObject)->collider;
    return true;
}

int PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, std::vector<RaycastHit>& hits,
                             float maxDistance, std::uint32_t layerMask,
                             QueryTriggerInteraction triggers) {
    hits.clear();
    const float length = RayLength(maxDistance);
    const float dirLength = glm::length(direction);
    if (length <= 0.0f || !(dirLength > 1e-8f)) {
        return 0;
    }
    SyncTransforms();
    const glm::vec3 dir = direction / dirLength;
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + dir * length);
    // The callback appends straight to the caller's list, which is why it was cleared above.
    AllHits cb(length, {this, layerMask, triggers}, hits);
    world_->rayTest(from, to, cb);
    for (RaycastHit& h : hits) {
        h.point = origin + dir * h.distance;
    }
    // Bullet reports hits in the order it visits its trees, not by distance.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return static_cast<int>(hits.size());
}

int PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, std::vector<Collider*>& out,
                                std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    out.clear();
    // Turns away negative, NaN and infinite radii. Zero is allowed and becomes the tiny sphere set
    // below, so it acts as a point test.
    if (!(radius >= 0.0f) || !std::isfinite(radius)) {
        return 0;
    }
    // One sphere, resized by each call, serves these queries without a new shape each time.
    impl_->querySphere.setUnscaledRadius(std::max(radius, 1e-4f));
    btTransform where(btQuaternion::getIdentity(), ToBullet(center));
    return Overlap(impl_->querySphere, where, out, layerMask, triggers);
}

int PhysicsWorld::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation,
                             std::vector<Collider*>& out, std::uint32_t layerMask,
                             QueryTriggerInteraction triggers) {
    out.clear();
    const glm::vec3 half = glm::abs(halfExtents);
    // After abs no term is negative, so infinities cannot cancel and one sum exposes a NaN or
    // infinity in any component.
    if (!std::isfinite(half.x + half.y + half.z)) {
        return 0;
    }
    // The unit box is scaled to the extents: no new shape per query.
    impl_->queryBox.setLocalScaling(ToBullet(glm::max(half, glm::vec3(1e-4f))));
    // Normalized because Bullet expects a unit quaternion when it builds the rotation matrix.
    btTransform where(ToBullet(glm::normalize(rotation)), ToBullet(center));
    return Overlap(impl_->queryBox, where, out, layerMask, triggers);
}

// Works in two stages: the broadphase trees give the objects whose bounds meet the shape's, then
// each accepted one gets an exact contact test. The callers empty `out` first, since its size is
// the result.
int PhysicsWorld::Overlap(btCollisionShape& shape, const btTransform& where,
                          std::vector<Collider*>& out, std::uint32_t mask,
                          QueryTriggerInteraction triggers) {
    // Must come before the tree walk, as it also updates the bounds of moved bodies in those
    // trees.
    SyncTransforms();
    btCollisionObject& probe = impl_->queryObject;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(where);
    btVector3 lo, hi;
    shape.getAabb(where, lo, hi);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(lo, hi);
    candidates_.clear();
    LeafCollector collect(candidates_);
    // Bullet's broadphase keeps separate trees for moving and for resting objects, so both are
    // searched.
    for (btDbvt& tree : impl_->broadphase.m_sets) {
        tree.collideTVNoStackAlloc(tree.m_root, bounds, impl_->nodeStack, collect);
    }
    for (btCollisionObject* object : candidates_) {
        const PhysicsBody* b = BodyOf(object);
        if (b == nullptr || !Accepts(*b, mask, triggers)) {
            continue;
        }
        AnyOverlap cb;
        // Needed because bounds can meet where shapes do not, as at the corner of a sphere's box.
        world_->contactPairTest(&probe, object, cb);
        // Adds a collider once, however many contact points it has.
        if (cb.found) {
            out.push_back(b->collider);
        }
    }
    return static_cast<int>(out.size());
}

// Null for a hit that was never filled in, unlike the Collision accessors below, which need
// `collider` to be set.
GameObject* RaycastHit::gameObject() const {
    return collider != nullptr ? &collider->gameObject() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider != nullptr ? collider->attachedRigidbody() : nullptr;
}

GameObject& Collision::gameObject() const {
    return collider->gameObject();
}

Rigidbody* Collision::rigidbody() const {
    return collider->attachedRigidbody();
}

int Collision::layer() const {
    return collider->gameObject().layer();
}

}  // namespace tf
