#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace game {

// Reusable point arrays for curve sampling, so flying objects do not allocate per flight.
class Vector3Helper {
  public:
    // A zeroed array of exactly `count` points: a recycled one if there is one, else new.
    static std::vector<glm::vec3> GetVector3Array(int count);
    static void RecycleVector3Array(std::vector<glm::vec3> points);
    static std::vector<std::vector<glm::vec3>>& waitVector3sList();
};

}  // namespace game
