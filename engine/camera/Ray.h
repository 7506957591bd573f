#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace tf {

// A half line: an origin and a unit direction.
struct Ray {
    Ray() = default;
    Ray(glm::vec3 o, glm::vec3 d) : origin(o), direction(glm::normalize(d)) {}
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace tf
