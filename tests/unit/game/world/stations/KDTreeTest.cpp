/*
 * Checks a k-d tree's nearest and range searches against a plain scan over random points, then
 * pins small cases by hand. RandomPoints makes the entries, BruteNearest gives the expected
 * distance, and both sides get the same targets and filter. Distances are compared rather than
 * nodes, so either of two equally near points is accepted.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <random>
#include <vector>

#include "game/world/stations/crane/KDTree.h"

namespace {

using game::KDTree;
using Entry = KDTree<int>::Entry;

std::vector<Entry> RandomPoints(std::mt19937& rng, int count, float extent) {
    std::uniform_real_distribution<float> coord(-extent, extent);
    std::vector<Entry> points;
    for (int i = 0; i < count; ++i) {
        points.emplace_back(glm::vec3(coord(rng), coord(rng), coord(rng)), i);
    }
    return points;
}

// The answer a plain scan gives: nearest distance among points that pass the filter.
template <class F>
float BruteNearest(const std::vector<Entry>& points, const glm::vec3& target, F&& pass) {
    // A negative start means that nothing has passed yet, and it stays the answer if no point
    // passes.
    float best = -1.0f;
    for (const auto& [p, id] : points) {
        const float d = glm::distance(p, target);
        if (pass(id) && (best < 0.0f || d < best)) {
            best = d;
        }
    }
    return best;
}

TEST(KDTreeTest, AgreesWithBruteForceOnRandomPoints) {
    std::mt19937 rng(12345);
    for (int count : {1, 2, 7, 64, 500}) {
        std::vector<Entry> points = RandomPoints(rng, count, 100.0f);
        // Copied before Rebuild gets the list, so the scan does not depend on what building does
        // to it.
        const std::vector<Entry> original = points;
        KDTree<int> tree;
        tree.Rebuild(points);
        ASSERT_EQ(tree.size(), count);
        // Targets reach 20 beyond the points in each direction, so searches from outside the cloud
        // are covered too.
        std::uniform_real_distribution<float> coord(-120.0f, 120.0f);
        std::vector<const KDTree<int>::Node*> inRange;
        for (int q = 0; q < 200; ++q) {
            const glm::vec3 target(coord(rng), coord(rng), coord(rng));
            const auto* any = tree.FindNearest(target);
            ASSERT_NE(any, nullptr);
            EXPECT_FLOAT_EQ(glm::distance(any->point, target),
                            BruteNearest(original, target, [](int) { return true; }));

            // Only even ids are usable, as a lumberjack skips reserved or felled trees.
            const auto* even = tree.FindNearest(
                target, [](const glm::vec3&, const int& id) { return id % 2 == 0; });
            const float brute = BruteNearest(original, target, [](int id) { return id % 2 == 0; });
            if (brute < 0.0f) {
                EXPECT_EQ(even, nullptr);
            } else {
                ASSERT_NE(even, nullptr);
                EXPECT_EQ(even->data % 2, 0);
                EXPECT_FLOAT_EQ(glm::distance(even->point, target), brute);
            }

            const float range = 40.0f;
            // The vector is reused between queries, and the size check holds only if old results
            // are dropped first. The bound is inclusive, as in the scan.
            tree.FindInRange(target, range, inRange);
            const auto expected = std::count_if(
                original.begin(), original.end(),
                [&](const Entry& e) { return glm::distance(e.first, target) <= range; });
            EXPECT_EQ(static_cast<long>(inRange.size()), static_cast<long>(expected));
            for (const auto* n : inRange) {
                EXPECT_LE(glm::distance(n->point, target), range);
            }
        }
    }
}

TEST(KDTreeTest, EdgeCases) {
    KDTree<int> empty;
    EXPECT_EQ(empty.FindNearest({0, 0, 0}), nullptr);
    std::vector<const KDTree<int>::Node*> found;
    empty.FindInRange({0, 0, 0}, 10.0f, found);
    EXPECT_TRUE(found.empty());

    // The median of an even count is the upper one; a tie on the split axis searches right
    // first, and the condition is only asked of nodes closer than the best.
    std::vector<Entry> points{{{0, 0, 0}, 0}, {{5, 0, 0}, 1}, {{5, 1, 0}, 2}, {{9, 0, 0}, 3}};
    KDTree<int> tree(points);
    ASSERT_NE(tree.root, nullptr);
    EXPECT_EQ(tree.root->point.x, 5.0f);
    int asked = 0;
    // Entry 1 is 0.4 away, entry 2 is 0.6 and the others more than 4, so at least one of the four
    // nodes has to be skipped without asking.
    const auto* hit = tree.FindNearest({5, 0.4f, 0}, [&](const glm::vec3&, const int&) {
        ++asked;
        return true;
    });
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->data, 1);
    EXPECT_LE(asked, 3);

    // A range of 0 finds only points exactly at the target.
    tree.FindInRange({5, 1, 0}, 0.0f, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->data, 2);
    // Halfway between entries 1 and 2, 0.5 from each, nothing matches, and the hit from the call
    // before must be gone.
    tree.FindInRange({5, 0.5f, 0}, 0.0f, found);
    EXPECT_TRUE(found.empty());
}

}  // namespace
