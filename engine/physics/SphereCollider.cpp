#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/ColliderFields.h"

namespace tf {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) const {
    const float s = std::max({scale.x, scale.y, scale.z});
    return std::make_unique<btSphereShape>(std::max(std::abs(radius_) * s, 1e-4f));
}

TF_REGISTER_COMPONENT(SphereCollider, [](auto& t) {
    RegisterColliderFields(t);
    t.Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
});

}  // namespace tf
