#pragma once

#include <glm/vec3.hpp>

namespace game {

// Critically damped approach of `current` to `target` within about `smoothTime` seconds,
// without overshooting; `velocity` carries the motion from frame to frame.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                     float smoothTime, float deltaTime);

}  // namespace game
