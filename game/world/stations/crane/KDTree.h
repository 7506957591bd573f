#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "game/world/stations/crane/KDTreeNode.h"

namespace game {

// A three-dimensional tree of points with data, split on x, y and z by depth. The logging yards
// keep their trees in one (trees never move), so finding the nearest standing tree visits only
// a few nodes. Nodes live in one array that is rebuilt whole; queries allocate nothing.
template <class T>
class KDTree {
  public:
    using Entry = std::pair<glm::vec3, T>;
    using Node = KDTreeNode<T>;

    KDTree() = default;
    explicit KDTree(std::vector<Entry> points) { Rebuild(points); }
    KDTree(const KDTree&) = delete;
    KDTree& operator=(const KDTree&) = delete;

    // Builds the tree over `points`; the list is reordered in place while splitting.
    void Rebuild(std::vector<Entry>& points) {
        nodes_.clear();
        nodes_.reserve(points.size());
        root = Build(points, 0, points.size(), 0);
    }

    const Node* FindNearest(const glm::vec3& target) const {
        return FindNearest(target, [](const glm::vec3&, const T&) { return true; });
    }

    // The nearest node for which `condition(point, data)` holds. The condition is asked only of
    // nodes closer than the best found so far.
    template <class Condition>
    const Node* FindNearest(const glm::vec3& target, Condition&& condition) const {
        const Node* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        Nearest(root, target, 0, condition, best, bestDistance);
        return best;
    }

    // Every node within `range` of the target (inclusive), pre-order.
    void FindInRange(const glm::vec3& target, float range, std::vector<const Node*>& out) const {
        out.clear();
        InRange(root, target, range, 0, out);
    }

    Node* root = nullptr;
    int size() const { return static_cast<int>(nodes_.size()); }

  private:
    static float Axis(const glm::vec3& p, int axis) { return p[axis]; }

    Node* Build(std::vector<Entry>& points, std::size_t start, std::size_t end, int depth) {
        if (start >= end) {
            return nullptr;
        }
        const int axis = depth % 3;
        std::sort(points.begin() + static_cast<std::ptrdiff_t>(start),
                  points.begin() + static_cast<std::ptrdiff_t>(end),
                  [axis](const Entry& a, const Entry& b) {
                      return Axis(a.first, axis) < Axis(b.first, axis);
                  });
        const std::size_t median = start + (end - start) / 2;
        nodes_.push_back(Node{points[median].first, points[median].second});
        Node* node = &nodes_.back();
        node->left = Build(points, start, median, depth + 1);
        node->right = Build(points, median + 1, end, depth + 1);
        return node;
    }

    template <class Condition>
    static void Nearest(const Node* node, const glm::vec3& target, int depth, Condition& condition,
                        const Node*& best, float& bestDistance) {
        if (node == nullptr) {
            return;
        }
        const int axis = depth % 3;
        const float d = glm::distance(target, node->point);
        if (d < bestDistance && condition(node->point, node->data)) {
            best = node;
            bestDistance = d;
        }
        const float diff = Axis(target, axis) - Axis(node->point, axis);
        const Node* nearChild = diff < 0.0f ? node->left : node->right;
        const Node* farChild = diff < 0.0f ? node->right : node->left;
        Nearest(nearChild, target, depth + 1, condition, best, bestDistance);
        if (bestDistance > std::fabs(diff)) {
            Nearest(farChild, target, depth + 1, condition, best, bestDistance);
        }
    }

    static void InRange(const Node* node, const glm::vec3& target, float range, int depth,
                        std::vector<const Node*>& out) {
        if (node == nullptr) {
            return;
        }
        if (glm::distance(target, node->point) <= range) {
            out.push_back(node);
        }
        const int axis = depth % 3;
        const float diff = Axis(target, axis) - Axis(node->point, axis);
        if (diff * diff <= range * range) {
            InRange(node->left, target, range, depth + 1, out);
            InRange(node->right, target, range, depth + 1, out);
        } else if (diff < 0.0f) {
            InRange(node->left, target, range, depth + 1, out);
        } else {
            InRange(node->right, target, range, depth + 1, out);
        }
    }

    std::vector<Node> nodes_;  // reserved up front, so node pointers stay valid
};

}  // namespace game
