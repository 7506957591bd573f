/*
 * Declares the box collider, which stores its full edge lengths and derives Bullet's shape from
 * them for whatever scale it is given.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace tf {

// A box of full size `size` around the centre.
class BoxCollider : public Collider {
  public:
    BoxCollider() = default;
    // Stores the size without ShapeChanged, as a new collider is in no world yet.
    explicit BoxCollider(glm::vec3 size) : size_(size) {}

    glm::vec3 size() const { return size_; }
    void SetSize(glm::vec3 size);

    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    bool ReshapeInPlace(btCollisionShape& shape, const glm::vec3& scale) const override;
    std::string_view TypeName() const override { return "BoxCollider"; }

  private:
    glm::vec3 size_{1.0f};
};

}  // namespace tf
