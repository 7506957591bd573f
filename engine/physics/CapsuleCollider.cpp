/*
 * Turns a radius, a full height and an axis into Bullet's capsule, whose height leaves out the
 * caps. New shapes and reshaped ones both take their sizes from one helper, so they agree for the
 * same scale. Each setter stores its value first and then asks for a rebuild, which reads the
 * stored fields.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/ColliderFields.h"

namespace tf {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // Out-of-range axes go to the nearest valid one: -1 becomes 0 and 7 becomes 2.
    direction_ = std::clamp(direction, 0, 2);
    ShapeChanged();
}

namespace {

struct CapsuleSize {
    int axis;
    float radius;
    float cylinder;  // Bullet's capsule height: the cylinder between the caps
};

CapsuleSize SizeFor(float radius, float height, int direction, const glm::vec3& scale) {
    // Clamped here too, because the constructor stores its direction as given and scale[axis]
    // needs 0 to 2.
    const int axis = std::clamp(direction, 0, 2);
    // The radius scales with the larger of the two other axes, the height with its own.
    const float radiusScale = axis == 0   ? std::max(scale.y, scale.z)
                              : axis == 1 ? std::max(scale.x, scale.z)
                                          : std::max(scale.x, scale.y);
    const float r = std::max(std::abs(radius) * radiusScale, 1e-4f);
    const float h = std::abs(height) * scale[axis];
    // With radius 0.5, height 2, axis y and scale (2, 3, 1), r is 1 and h is 6, so the cylinder is
    // 4. At height 0.5, h is 1.5, less than both caps, and the cylinder stops at 0.
    return {axis, r, std::max(h - 2.0f * r, 0.0f)};
}

}  // namespace

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& scale) const {
    const CapsuleSize s = SizeFor(radius_, height_, direction_, scale);
    switch (s.axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(s.radius, s.cylinder);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(s.radius, s.cylinder);
        default:
            return std::make_unique<btCapsuleShape>(s.radius, s.cylinder);
    }
}

bool CapsuleCollider::ReshapeInPlace(btCollisionShape& shape, const glm::vec3& scale) const {
    const CapsuleSize s = SizeFor(radius_, height_, direction_, scale);
    // The type is tested first, since the cast to read the axis is valid only for a capsule.
    if (shape.getShapeType() != CAPSULE_SHAPE_PROXYTYPE ||
        static_cast<const btCapsuleShape&>(shape).getUpAxis() != s.axis) {
        return false;
    }
    // The axis stays, so the shape keeps its own kind (X, Y or Z); only the sizes are copied.
    auto& capsule = static_cast<btCapsuleShape&>(shape);
    // The temporary must have the shape's own axis, because the assignment copies the axis along
    // with the sizes.
    switch (s.axis) {
        case 0:
            capsule = btCapsuleShapeX(s.radius, s.cylinder);
            break;
        case 2:
            capsule = btCapsuleShapeZ(s.radius, s.cylinder);
            break;
        default:
            capsule = btCapsuleShape(s.radius, s.cylinder);
            break;
    }
    return true;
}

TF_REGISTER_COMPONENT(CapsuleCollider, [](auto& t) {
    RegisterColliderFields(t);
    t.Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius);
    t.Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight);
    t.Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
});

}  // namespace tf
