/*
 * Converts vectors and quaternions between glm and Bullet by copying components, with no change of
 * axes or scale.
 */
#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace tf {

inline btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    // glm's constructor takes w first, Bullet's last: identity (0, 0, 0, 1) becomes {1, 0, 0, 0}.
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace tf
