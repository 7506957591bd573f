#pragma once

#include <glm/vec3.hpp>

namespace tf {
class Transform;
}

namespace game {

// Whether a ray from `origin` along the unit `direction` meets the box of a collider object
// within `length`. The box is the unit cube of the collider's transform (its scale is the
// box's size), so a vehicle's "Collider" child describes its body without a physics body.
bool RayHitsColliderBox(const glm::vec3& origin, const glm::vec3& direction, float length,
                        const tf::Transform& collider);

}  // namespace game
