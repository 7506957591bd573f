/*
 * Applies a rigidbody's settings and motion to the Bullet body of a collider on the same object.
 * Setters store their value and have the physics world refresh the object's tree, while motion
 * calls look the body up afresh each time through primary(), so no Bullet pointer is kept here
 * that could go stale. While no collider is in the world, a velocity waits in pendingVelocity_
 * until OnEnable hands it to the body.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"

namespace tf {
namespace {

// Null without a collider, a current world or a body, and also for a static or kinematic body, so
// the callers below quietly do nothing in those cases.
btRigidBody* DynamicBody(const Collider* c) {
    if (c == nullptr) {
        return nullptr;
    }
    PhysicsWorld* world = PhysicsWorld::Current();
    btRigidBody* body = world != nullptr ? world->BulletBody(*c) : nullptr;
    return body != nullptr && !body->isStaticOrKinematicObject() ? body : nullptr;
}

}  // namespace

// Takes the first match in component order and skips colliders that are not in the world, so the
// answer can change between calls. Children are not searched.
Collider* Rigidbody::primary() const {
    if (!attached_) {
        return nullptr;
    }
    for (const auto& c : gameObject().components()) {
        if (auto* collider = dynamic_cast<Collider*>(c.get());
            collider != nullptr && collider->inWorld()) {
            return collider;
        }
    }
    return nullptr;
}

void Rigidbody::Refresh() {
    if (!attached_) {
        return;  // not on an active object yet (or a loose copy the content loader checks)
    }
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->RefreshTree(gameObject());
    }
}

void Rigidbody::OnEnable() {
    // Set before Refresh and primary(), which both give up while it is false.
    attached_ = true;
    Refresh();
    if (btRigidBody* body = DynamicBody(primary())) {
        body->setLinearVelocity(ToBullet(pendingVelocity_));
    }
}

void Rigidbody::OnDisable() {
    attached_ = false;  // the colliders below now see no rigidbody
    // Asks the world directly, because Refresh returns early once attached_ is false.
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->RefreshTree(gameObject());
    }
}

void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    Refresh();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) {
        return;
    }
    isKinematic_ = kinematic;
    Refresh();
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    Refresh();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
    Refresh();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    Refresh();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    Refresh();
}

// Uses BulletBody rather than DynamicBody, so that a kinematic body's velocity can be read as
// well.
glm::vec3 Rigidbody::velocity() const {
    const Collider* c = primary();
    PhysicsWorld* world = PhysicsWorld::Current();
    const btRigidBody* body = c != nullptr && world != nullptr ? world->BulletBody(*c) : nullptr;
    return body != nullptr ? ToGlm(body->getLinearVelocity()) : pendingVelocity_;
}

// A null primary() tells a body that has not joined the world, whose velocity is stored, from a
// kinematic one, whose velocity is dropped.
void Rigidbody::SetVelocity(glm::vec3 v) {
    if (btRigidBody* body = DynamicBody(primary())) {
        body->activate(true);  // a sleeping body ignores a new velocity
        body->setLinearVelocity(ToBullet(v));
    } else if (primary() == nullptr) {
        pendingVelocity_ = v;  // applied when the body joins the world
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    const Collider* c = primary();
    PhysicsWorld* world = PhysicsWorld::Current();
    const btRigidBody* body = c != nullptr && world != nullptr ? world->BulletBody(*c) : nullptr;
    return body != nullptr ? ToGlm(body->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(glm::vec3 v) {
    if (btRigidBody* body = DynamicBody(primary())) {
        body->activate(true);
        body->setAngularVelocity(ToBullet(v));
    }
}

// Bullet clears applied forces at the end of a simulation call, so a lasting push has to be added
// again for each one.
void Rigidbody::AddForce(glm::vec3 force) {
    if (btRigidBody* body = DynamicBody(primary())) {
        body->activate(true);
        body->applyCentralForce(ToBullet(force));
    }
}

void Rigidbody::Sleep() {
    if (btRigidBody* body = DynamicBody(primary())) {
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        // Forced, because the plain setter has no effect on a body whose deactivation is disabled.
        body->forceActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = DynamicBody(primary())) {
        body->activate(true);
    }
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* body = DynamicBody(primary());
    return body != nullptr && body->getActivationState() == ISLAND_SLEEPING;
}

// Loading content runs these setters; on an object not yet attached Refresh returns at once, and
// OnEnable later applies all the values together.
TF_REGISTER_COMPONENT(Rigidbody, [](auto& t) {
    t.Property("mass", &Rigidbody::mass, &Rigidbody::SetMass);
    t.Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic);
    t.Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity);
    t.Property("drag", &Rigidbody::drag, &Rigidbody::SetDrag);
    t.Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag);
    t.Property("freezeRotation", &Rigidbody::freezeRotation, &Rigidbody::SetFreezeRotation);
});

}  // namespace tf
