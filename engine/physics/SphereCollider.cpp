/*
 * Builds and resizes a Bullet sphere from the radius and the object's scale, with one size rule
 * for both.
 */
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

namespace {

// A negative radius counts by its size, and the floor keeps the sphere from shrinking to nothing:
// radius 0.5 at scale (1, 3, 2) gives 1.5.
btSphereShape SphereFor(float radius, const glm::vec3& scale) {
    const float s = std::max({scale.x, scale.y, scale.z});
    return btSphereShape(std::max(std::abs(radius) * s, 1e-4f));
}

}  // namespace

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) const {
    return std::make_unique<btSphereShape>(SphereFor(radius_, scale));
}

bool SphereCollider::ReshapeInPlace(btCollisionShape& shape, const glm::vec3& scale) const {
    if (shape.getShapeType() != SPHERE_SHAPE_PROXYTYPE) {
        return false;
    }
    // Assigning over the shape keeps its address, so whatever points at it stays valid.
    static_cast<btSphereShape&>(shape) = SphereFor(radius_, scale);
    return true;
}

TF_REGISTER_COMPONENT(SphereCollider, [](auto& t) {
    RegisterColliderFields(t);
    t.Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
});

}  // namespace tf
