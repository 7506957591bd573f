#pragma once

#include <btBulletDynamicsCommon.h>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

namespace tf {

class Collider;
class Rigidbody;

// How a collider's Bullet body moves.
enum class BodyMode { Static, Kinematic, Dynamic };

// The Bullet side of one collider (internal to the physics world). Every collider is a
// btRigidBody so that switching between static, kinematic and dynamic never recreates it.
struct PhysicsBody {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the rigidbody driving it (dynamic or kinematic)
    std::uint32_t id = 0;            // stable for the body's life; names its contact pairs
    std::size_t index = 0;           // position in the world's list
    BodyMode mode = BodyMode::Static;
    bool trigger = false;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body;
    glm::vec3 scale{1.0f};  // the lossy scale the shape was built for
    unsigned syncedVersion = 0;
    bool synced = false;
};

inline PhysicsBody* BodyOf(const btCollisionObject* object) {
    return object != nullptr ? static_cast<PhysicsBody*>(object->getUserPointer()) : nullptr;
}

}  // namespace tf
