/*
 * Derives Bullet's box from the full size and the object's scale. One helper serves both the new
 * shape and the reshaped one, so they agree.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/ColliderFields.h"

namespace tf {

void BoxCollider::SetSize(glm::vec3 size) {
    size_ = size;
    ShapeChanged();
}

namespace {

btBoxShape BoxFor(const glm::vec3& size, const glm::vec3& scale) {
    // Bullet takes half extents: size 2 at scale 3 gives 3. The floor keeps a zero size from
    // making a flat box.
    const glm::vec3 half = glm::max(glm::abs(size) * scale * 0.5f, glm::vec3(1e-4f));
    return btBoxShape(btVector3(half.x, half.y, half.z));
}

}  // namespace

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale) const {
    return std::make_unique<btBoxShape>(BoxFor(size_, scale));
}

bool BoxCollider::ReshapeInPlace(btCollisionShape& shape, const glm::vec3& scale) const {
    if (shape.getShapeType() != BOX_SHAPE_PROXYTYPE) {
        return false;
    }
    static_cast<btBoxShape&>(shape) = BoxFor(size_, scale);
    return true;
}

TF_REGISTER_COMPONENT(BoxCollider, [](auto& t) {
    RegisterColliderFields(t);
    t.Property("size", &BoxCollider::size, &BoxCollider::SetSize);
});

}  // namespace tf
