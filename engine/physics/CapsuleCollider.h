#pragma once

#include "engine/physics/Collider.h"

namespace tf {

// A capsule along one local axis (0 = x, 1 = y, 2 = z). `height` is the full height, caps
// included; a height below twice the radius gives a sphere.
class CapsuleCollider : public Collider {
  public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, int direction = 1)
        : radius_(radius), height_(height), direction_(direction) {}

    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    void SetDirection(int direction);

    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    bool ReshapeInPlace(btCollisionShape& shape, const glm::vec3& scale) const override;
    std::string_view TypeName() const override { return "CapsuleCollider"; }

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace tf
