/*
 * Tests a ray against a box by moving the ray into the box's own space and narrowing, axis by
 * axis, the stretch of it that lies between the faces. It hits if some stretch is left.
 */
#include "game/world/transport/ObstacleProbe.h"

#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Transform.h"

namespace game {

bool RayHitsColliderBox(const glm::vec3& origin, const glm::vec3& direction, float length,
                        const tf::Transform& collider) {
    const glm::mat4& toWorld = collider.localToWorldMatrix();
    const glm::mat4 toLocal = glm::inverse(toWorld);
    const glm::vec3 o = glm::vec3(toLocal * glm::vec4(origin, 1.0f));
    const glm::vec3 e = glm::vec3(toLocal * glm::vec4(origin + direction * length, 1.0f));
    const glm::vec3 d = e - o;  // the whole ray in the box's space: hits at t in [0, 1]
    float tMin = 0.0f;
    float tMax = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces can hit only if it starts between them; dividing by d
        // would fail here.
        if (std::abs(d[axis]) < 1e-8f) {
            if (o[axis] < -0.5f || o[axis] > 0.5f) {
                return false;
            }
            continue;
        }
        float t0 = (-0.5f - o[axis]) / d[axis];
        float t1 = (0.5f - o[axis]) / d[axis];
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        // Starting at -2 with d = 4, this axis allows t from 0.375 to 0.625.
        tMin = std::max(tMin, t0);
        tMax = std::min(tMax, t1);
        if (tMin > tMax) {
            return false;
        }
    }
    return true;
}

}  // namespace game
