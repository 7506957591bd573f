#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace tf {

// A control point of a spline: where the curve passes, its up direction and a size factor
// (width of a road ribbon, for example).
struct SplinePoint {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float size = 1.0f;
};

// The curve at one percent: position, unit forward (along the curve), unit up.
struct SplineSample {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    float size = 1.0f;
    double percent = 0.0;

    glm::vec3 right() const;
    // Facing forward with up as up (left-handed: +z forward).
    glm::quat rotation() const;
};

}  // namespace tf
