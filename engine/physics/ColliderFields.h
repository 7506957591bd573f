#pragma once

#include "engine/physics/Collider.h"
#include "engine/prefab/ComponentBuilder.h"

namespace tf {

// The fields every collider type shows to content.
template <class T>
void RegisterColliderFields(ComponentBuilder<T>& t) {
    t.template Property<bool>("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger);
    t.template Property<glm::vec3>("center", &Collider::center, &Collider::SetCenter);
}

}  // namespace tf
