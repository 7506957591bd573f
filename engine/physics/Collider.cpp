/*
 * Keeps a collider and the physics world in step. Enabling adds it to the current world, if there
 * is one; disabling or destroying takes it out, and setters in between pass their change on. While
 * world_ is null a setter only stores its value.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace tf {

Collider::~Collider() {
    if (world_ != nullptr) {
        world_->Remove(*this);
    }
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) {
        return;
    }
    isTrigger_ = trigger;
    if (world_ != nullptr) {
        world_->RefreshMode(*this);
    }
}

void Collider::SetCenter(glm::vec3 center) {
    center_ = center;
    if (world_ != nullptr) {
        world_->MarkMoved(*this);
    }
}

std::uint32_t Collider::physicsId() const {
    return body_ != nullptr ? body_->id : 0;
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const GameObject* go = &gameObject(); go != nullptr; go = go->parent()) {
        // A Rigidbody that is not attached is passed over and the search goes on with the parent.
        if (Rigidbody* r = go->GetComponent<Rigidbody>(); r != nullptr && r->attached()) {
            return r;
        }
    }
    return nullptr;
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->Add(*this);
    }
}

void Collider::OnDisable() {
    if (world_ != nullptr) {
        world_->Remove(*this);
    }
}

void Collider::ShapeChanged() {
    if (world_ != nullptr) {
        world_->RebuildShape(*this);
    }
}

}  // namespace tf
