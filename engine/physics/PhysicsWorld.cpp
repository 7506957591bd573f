#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace tf {
namespace {

// A drag of d per second keeps e^-d of the speed after a second; Bullet wants the lost part.
float DampingOf(float drag) {
    return std::clamp(1.0f - std::exp(-std::max(drag, 0.0f)), 0.0f, 1.0f);
}

glm::vec3 SafeScale(const glm::vec3& s) {
    return glm::max(glm::abs(s), glm::vec3(1e-4f));
}

}  // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(matrix_)) {
    world_ = &impl_->world;
    // Only awake bodies get new bounds each step; moved static colliders are updated singly.
    world_->setForceUpdateAllAabbs(false);
    SetGravity(gravity_);
    bodies_.reserve(256);
    candidates_.reserve(256);
    spares_.reserve(256);
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& b : bodies_) {
        world_->removeRigidBody(b->body.get());
        b->collider->body_ = nullptr;
        b->collider->world_ = nullptr;
    }
    bodies_.clear();
}

PhysicsWorld* PhysicsWorld::Current() {
    Engine* engine = Engine::Current();
    return engine != nullptr ? &engine->physics() : nullptr;
}

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
    gravity_ = gravity;
    world_->setGravity(ToBullet(gravity));
    for (auto& b : bodies_) {
        ApplyMode(*b);
    }
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.world_ != nullptr) {
        return;
    }
    std::unique_ptr<PhysicsBody> body;
    if (spares_.empty()) {
        body = std::make_unique<PhysicsBody>();
    } else {
        body = std::move(spares_.back());
        spares_.pop_back();
    }
    body->collider = &collider;
    body->id = nextId_++;
    body->index = bodies_.size();
    body->scale = SafeScale(collider.transform().lossyScale());
    body->shape = collider.CreateShape(body->scale);
    body->motion = std::make_unique<btDefaultMotionState>();
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, body->motion.get(), body->shape.get());
    body->body = std::make_unique<btRigidBody>(info);
    body->body->setUserPointer(body.get());
    collider.body_ = body.get();
    collider.world_ = this;
    PhysicsBody& b = *body;
    bodies_.push_back(std::move(body));
    PushTransform(b);
    ApplyMode(b);
    RefreshObject(collider.gameObject());  // a second collider on a body's object follows it
}

void PhysicsWorld::Remove(Collider& collider) {
    PhysicsBody* b = collider.body_;
    if (b == nullptr) {
        return;
    }
    world_->removeRigidBody(b->body.get());
    collider.body_ = nullptr;
    collider.world_ = nullptr;
    const std::size_t index = b->index;
    std::unique_ptr<PhysicsBody> owned = std::move(bodies_[index]);
    if (index + 1 != bodies_.size()) {
        bodies_[index] = std::move(bodies_.back());
        bodies_[index]->index = index;
    }
    bodies_.pop_back();
    contacts_.OnRemoved(*owned);
    if (!collider.gameObject().destroyPending()) {
        RefreshObject(collider.gameObject());
    }
    // Pooled objects leave and rejoin the world all the time: keep the record for the next.
    owned->body.reset();  // Bullet's objects go in the order a PhysicsBody destroys them
    owned->motion.reset();
    owned->shape.reset();
    *owned = PhysicsBody{};
    spares_.push_back(std::move(owned));
}

void PhysicsWorld::RefreshMode(Collider& collider) {
    if (collider.body_ != nullptr) {
        ApplyMode(*collider.body_);
    }
}

void PhysicsWorld::RefreshObject(GameObject& object) {
    for (const auto& c : object.components()) {
        if (auto* collider = dynamic_cast<Collider*>(c.get());
            collider != nullptr && collider->body_ != nullptr) {
            ApplyMode(*collider->body_);
        }
    }
}

void PhysicsWorld::RefreshTree(GameObject& root) {
    root.ForEachInTree([this](GameObject& go) { RefreshObject(go); }, false);
}

void PhysicsWorld::RebuildShape(Collider& collider) {
    PhysicsBody* b = collider.body_;
    if (b == nullptr) {
        return;
    }
    Reshape(*b, SafeScale(collider.transform().lossyScale()));
    PushTransform(*b);
}

// A log shrinking away changes its shape every step: the body keeps its place in Bullet and,
// where the collider can, its shape object, so that nothing is allocated.
void PhysicsWorld::Reshape(PhysicsBody& b, const glm::vec3& scale) {
    b.scale = scale;
    if (!b.collider->ReshapeInPlace(*b.shape, scale)) {
        std::unique_ptr<btCollisionShape> fresh = b.collider->CreateShape(scale);
        b.body->setCollisionShape(fresh.get());
        b.shape = std::move(fresh);
    }
    if (b.body->isInWorld()) {
        // The pairs' contact points and algorithms were made for the old shape.
        impl_->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(
            b.body->getBroadphaseHandle(), &impl_->dispatcher);
        ApplyMode(b);  // the new shape's mass properties
    }
}

void PhysicsWorld::MarkMoved(Collider& collider) {
    if (collider.body_ != nullptr) {
        collider.body_->synced = false;
    }
}

btRigidBody* PhysicsWorld::BulletBody(const Collider& collider) const {
    return collider.body_ != nullptr ? collider.body_->body.get() : nullptr;
}

// Sets the flags, mass and activation of the body's current role. Between kinematic and
// dynamic (a river log lands, rests, is lifted: all the time) the body changes in place, keeping
// its broadphase proxy and contact pairs; taking it out and adding it back would cost Bullet a
// proxy allocation each time. Becoming static or leaving it changes Bullet's list of moving
// bodies and which pairs the filter allows, so then the body goes out and back in.
void PhysicsWorld::ApplyMode(PhysicsBody& b) {
    btRigidBody& body = *b.body;
    const BodyMode before = b.mode;
    Collider& collider = *b.collider;
    Rigidbody* rb = collider.attachedRigidbody();
    // The rigidbody drives the first collider of its object; later ones ride along.
    Collider* first = nullptr;
    if (rb != nullptr) {
        for (const auto& c : rb->gameObject().components()) {
            if (auto* other = dynamic_cast<Collider*>(c.get());
                other != nullptr && other->inWorld()) {
                first = other;
                break;
            }
        }
    }
    b.rigidbody = rb;
    const bool wasTrigger = b.trigger;
    b.trigger = collider.isTrigger();
    if (rb == nullptr) {
        b.mode = BodyMode::Static;
    } else if (rb->isKinematic() || first != &collider) {
        b.mode = BodyMode::Kinematic;
    } else {
        b.mode = BodyMode::Dynamic;
    }
    const bool readd =
        !body.isInWorld() || (before == BodyMode::Static) != (b.mode == BodyMode::Static);
    if (readd && body.isInWorld()) {
        world_->removeRigidBody(&body);
    }
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (b.trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    if (b.mode == BodyMode::Dynamic) {
        const float mass = std::max(rb->mass(), 1e-4f);
        btVector3 inertia(0, 0, 0);
        b.shape->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        body.setCollisionFlags(flags);
        body.setDamping(DampingOf(rb->drag()), DampingOf(rb->angularDrag()));
        body.setAngularFactor(rb->freezeRotation() ? 0.0f : 1.0f);
        body.setFlags(rb->useGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(rb->useGravity() ? ToBullet(gravity_) : btVector3(0, 0, 0));
        body.updateInertiaTensor();
        if (body.getActivationState() == DISABLE_DEACTIVATION ||
            body.getActivationState() == DISABLE_SIMULATION) {
            body.forceActivationState(ACTIVE_TAG);
        }
        body.activate(true);
    } else {
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setCollisionFlags(flags | (b.mode == BodyMode::Kinematic
                                            ? btCollisionObject::CF_KINEMATIC_OBJECT
                                            : btCollisionObject::CF_STATIC_OBJECT));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.updateInertiaTensor();
        body.forceActivationState(b.mode == BodyMode::Kinematic ? DISABLE_DEACTIVATION
                                                                : ISLAND_SLEEPING);
    }
    if (!readd && wasTrigger != b.trigger) {
        // A pair's contact algorithm is chosen for a trigger or a solid body: choose again.
        impl_->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(body.getBroadphaseHandle(),
                                                                         &impl_->dispatcher);
    }
    if (readd) {
        // The layer filter decides pairs; every group bit keeps Bullet's own test out of it.
        world_->addRigidBody(&body, -1, -1);
    }
}

void PhysicsWorld::PushTransform(PhysicsBody& b) {
    if (b.body->isInWorld() && b.collider->attachedRigidbody() != b.rigidbody) {
        ApplyMode(b);  // re-parented under or away from a rigidbody
    }
    Transform& t = b.collider->transform();
    const glm::vec3 scale = SafeScale(t.lossyScale());
    if (glm::any(glm::greaterThan(glm::abs(scale - b.scale), glm::vec3(1e-5f)))) {
        Reshape(b, scale);
    }
    const glm::quat rotation = t.rotation();
    const glm::vec3 position = t.position() + rotation * (b.collider->center() * b.scale);
    const btTransform where(ToBullet(rotation), ToBullet(position));
    // A kinematic body keeps its previous placement as the start of the move, from which
    // Bullet derives its velocity in the next step.
    b.motion->setWorldTransform(where);
    b.body->setWorldTransform(where);
    if (b.mode != BodyMode::Kinematic || !b.synced) {
        b.body->setInterpolationWorldTransform(where);
    }
    if (b.mode == BodyMode::Dynamic) {
        b.body->activate(true);
    }
    if (b.body->isInWorld()) {
        world_->updateSingleAabb(b.body.get());
    }
    b.syncedVersion = t.version();
    b.synced = true;
}

void PhysicsWorld::SyncTransforms() {
    for (auto& b : bodies_) {
        if (!b->synced || b->collider->transform().version() != b->syncedVersion) {
            PushTransform(*b);
        }
    }
}

void PhysicsWorld::WriteBack() {
    for (auto& b : bodies_) {
        if (b->mode != BodyMode::Dynamic || !b->body->isActive()) {
            continue;
        }
        const btTransform& where = b->body->getWorldTransform();
        const glm::quat rotation = ToGlm(where.getRotation());
        Transform& t = b->collider->transform();
        t.SetPositionAndRotation(
            ToGlm(where.getOrigin()) - rotation * (b->collider->center() * b->scale), rotation);
        b->syncedVersion = t.version();
    }
}

void PhysicsWorld::Step(float dt) {
    if (dt <= 0.0f) {
        return;
    }
    SyncTransforms();
    // One step of exactly dt: Bullet's default arguments would step 1/60 s instead.
    world_->stepSimulation(dt, 0);
    WriteBack();
    contacts_.Collect(impl_->dispatcher, matrix_);
    contacts_.Dispatch();
}

}  // namespace tf
