#pragma once

#include <glm/vec3.hpp>

namespace game {

// One point of a KDTree with its data and its two halves.
template <class T>
struct KDTreeNode {
    glm::vec3 point{0.0f};
    T data{};
    KDTreeNode* left = nullptr;
    KDTreeNode* right = nullptr;
};

}  // namespace game
