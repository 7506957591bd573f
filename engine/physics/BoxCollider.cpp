#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/ColliderFields.h"

namespace tf {

void BoxCollider::SetSize(glm::vec3 size) {
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale) const {
    const glm::vec3 half = glm::max(glm::abs(size_) * scale * 0.5f, glm::vec3(1e-4f));
    return std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
}

TF_REGISTER_COMPONENT(BoxCollider, [](auto& t) {
    RegisterColliderFields(t);
    t.Property("size", &BoxCollider::size, &BoxCollider::SetSize);
});

}  // namespace tf
