#pragma once

#include "engine/physics/Collider.h"

namespace tf {

// A sphere of `radius` around the centre; the largest scale axis scales it.
class SphereCollider : public Collider {
  public:
    SphereCollider() = default;
    explicit SphereCollider(float radius) : radius_(radius) {}

    float radius() const { return radius_; }
    void SetRadius(float radius);

    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    bool ReshapeInPlace(btCollisionShape& shape, const glm::vec3& scale) const override;
    std::string_view TypeName() const override { return "SphereCollider"; }

  private:
    float radius_ = 0.5f;
};

}  // namespace tf
