#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsTypes.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btDbvtBroadphase;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btRigidBody;
class btSequentialImpulseConstraintSolver;
class btSphereShape;
class btBoxShape;
class btTransform;

namespace tf {

class GameObject;
struct PhysicsBody;

// The one Bullet world of an engine, stepped on the fixed step. Colliders join it while they
// are enabled on active objects; the world keeps Bullet and the scene's transforms in step
// and reports trigger and collision events to the objects' components.
class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current engine's world (nullptr without an engine).
    static PhysicsWorld* Current();

    // One simulation step of `dt` seconds: scene moves in, simulate, bodies out, events.
    void Step(float dt);
    // Pushes transforms moved by the game into Bullet (queries do this themselves).
    void SyncTransforms();

    void SetGravity(glm::vec3 gravity);
    glm::vec3 gravity() const { return gravity_; }
    LayerCollisionMatrix& layerMatrix() { return matrix_; }
    const LayerCollisionMatrix& layerMatrix() const { return matrix_; }
    bool queriesHitTriggers = true;

    static constexpr float kMaxRayDistance = 1.0e6f;

    // Queries. Layer masks select by the colliders' object layers. Results are cleared first.
    bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity(),
                 std::uint32_t layerMask = kAllLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider the ray crosses, nearest first.
    int RaycastAll(glm::vec3 origin, glm::vec3 direction, std::vector<RaycastHit>& hits,
                   float maxDistance = std::numeric_limits<float>::infinity(),
                   std::uint32_t layerMask = kAllLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    int OverlapSphere(glm::vec3 center, float radius, std::vector<Collider*>& out,
                      std::uint32_t layerMask = kAllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A box of half extents `halfExtents`, turned by `rotation`, around `center`.
    int OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation,
                   std::vector<Collider*>& out, std::uint32_t layerMask = kAllLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    int colliderCount() const { return static_cast<int>(bodies_.size()); }

    // For colliders and rigidbodies.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void RefreshMode(Collider& collider);
    void RefreshObject(GameObject& object);
    // The object's colliders and those below it (a rigidbody came or went).
    void RefreshTree(GameObject& root);
    void RebuildShape(Collider& collider);
    void MarkMoved(Collider& collider);
    btRigidBody* BulletBody(const Collider& collider) const;
    const LayerCollisionMatrix& matrix() const { return matrix_; }

    // Whether a query with this mask and trigger setting reports the body.
    bool Accepts(const PhysicsBody& body, std::uint32_t mask,
                 QueryTriggerInteraction triggers) const;

  private:
    void ApplyMode(PhysicsBody& body);
    void Reshape(PhysicsBody& body, const glm::vec3& scale);
    void PushTransform(PhysicsBody& body);
    void WriteBack();
    int Overlap(btCollisionShape& shape, const btTransform& where, std::vector<Collider*>& out,
                std::uint32_t mask, QueryTriggerInteraction triggers);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    btDiscreteDynamicsWorld* world_ = nullptr;  // owned by impl_
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::vector<std::unique_ptr<PhysicsBody>> spares_;  // emptied records, reused by Add
    std::vector<btCollisionObject*> candidates_;
    std::uint32_t nextId_ = 1;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    LayerCollisionMatrix matrix_;
    ContactTracker contacts_;
};

}  // namespace tf
