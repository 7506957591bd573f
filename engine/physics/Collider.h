#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"

class btCollisionShape;

namespace tf {

class PhysicsWorld;
class Rigidbody;
struct PhysicsBody;

// A collision shape on a game object. Without a Rigidbody on the same object it is static
// (it still follows its transform when moved); with one it moves with the body. A trigger
// reports overlaps and pushes nothing. Sizes are in the object's local units (scaled by its
// lossy scale) around `center`.
class Collider : public Component {
  public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 center);

    // The enabled Rigidbody on this object or the nearest parent that has one; nullptr for a
    // static collider.
    Rigidbody* attachedRigidbody() const;
    // True while the collider takes part in the physics world.
    bool inWorld() const { return body_ != nullptr; }
    // The world's id of this collider's body (0 when not in the world).
    std::uint32_t physicsId() const;

    // Bullet's shape for the object's lossy scale (absolute, never zero).
    virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const = 0;
    // Gives a shape this collider made the sizes of another scale, without a new allocation;
    // false when it cannot (the shape is of another kind), and the world then makes a new one.
    virtual bool ReshapeInPlace(btCollisionShape& shape, const glm::vec3& scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Shape settings changed: rebuild the shape if the collider is in the world.
    void ShapeChanged();

  private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};
    PhysicsBody* body_ = nullptr;  // owned by the world
    PhysicsWorld* world_ = nullptr;
};

}  // namespace tf
