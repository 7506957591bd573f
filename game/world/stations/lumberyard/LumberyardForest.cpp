/*
 * Owns a yard's trees and looks up the points its lumberjacks use. The constructor walks the
 * station's children once, filling the tree list, the group list and the KD-tree together.
 * GetPointTree then searches that KD-tree, filtering by live state held in the trees and groups,
 * so felling or hiding trees needs no rebuild. The remaining methods pass one call on to each tree
 * or read the lists.
 */
#include "game/world/stations/lumberyard/LumberyardForest.h"

#include "engine/scene/GameObject.h"
#include "game/world/stations/lumberyard/FloorTree.h"

namespace game {

LumberyardForest::LumberyardForest(tf::GameObject* station) {
    if (station == nullptr) {
        return;
    }
    InitializeTrees(station->Find("Tree"));
    InitializeLumberjackPoints(station->Find("LumberjackPoint"));
    InitializeOutletPoints(station->Find("OutletPoint"));
}

LumberyardForest::~LumberyardForest() = default;

// Each tree's id is its group's index in treePars, which GetPointTree relies on. A group without
// trees must therefore still be added to the list.
void LumberyardForest::InitializeTrees(tf::GameObject* treeRoot) {
    if (treeRoot == nullptr) {
        return;
    }
    std::vector<KDTree<FloorTree*>::Entry> points;
    for (int g = 0; g < treeRoot->childCount(); ++g) {
        tf::GameObject* group = treeRoot->GetChild(g);
        treePars.emplace_back(group);
        for (int i = 0; i < group->childCount(); ++i) {
            tf::GameObject* go = group->GetChild(i);
            trees.push_back(std::make_unique<FloorTree>(go, g));
            // The trees live on the heap behind unique_ptr, so these raw pointers stay valid while
            // the vector grows.
            points.emplace_back(go->transform().position(), trees.back().get());
        }
    }
    kDTree.Rebuild(points);
}

void LumberyardForest::InitializeLumberjackPoints(tf::GameObject* pointRoot) {
    if (pointRoot == nullptr) {
        return;
    }
    for (int i = 0; i < pointRoot->childCount(); ++i) {
        lumberjackPoint.emplace_back(pointRoot->GetChild(i));
    }
}

void LumberyardForest::InitializeOutletPoints(tf::GameObject* pointRoot) {
    if (pointRoot == nullptr) {
        return;
    }
    for (int i = 0; i < pointRoot->childCount(); ++i) {
        traOutLets.emplace_back(pointRoot->GetChild(i));
    }
}

void LumberyardForest::RefreshTreePar(int floorLevel, int appearanceLevel) {
    for (std::size_t g = 0; g < treePars.size(); ++g) {
        if (tf::GameObject* group = treePars[g].get()) {
            // At appearance level 4, groups 0 and 1 show (they need 1 and 3) and group 2 stays
            // hidden (it needs 5). Floor level 0 hides all groups.
            group->SetActive(floorLevel > 0 && appearanceLevel >= 2 * static_cast<int>(g) + 1);
        }
    }
}

// The filter runs inside the search, so a farther usable tree is found when the nearest is felled,
// reserved or in a hidden group. Nothing is reserved here: until the caller sets isChop, a second
// call can return the same tree.
FloorTree* LumberyardForest::GetPointTree(const glm::vec3& point) const {
    const auto* node = kDTree.FindNearest(point, [this](const glm::vec3&, FloorTree* const& tree) {
        const auto g = static_cast<std::size_t>(tree->id);
        const tf::GameObject* group = g < treePars.size() ? treePars[g].get() : nullptr;
        return group != nullptr && group->activeSelf() && !tree->isChop && tree->curHp > 0;
    });
    return node != nullptr ? node->data : nullptr;
}

// Trees in hidden groups are updated too, so they keep growing back while out of sight.
void LumberyardForest::UpdateTrees(float speed, float deltaTime) {
    for (const auto& tree : trees) {
        tree->Update(speed, deltaTime);
    }
}

// Brings trees back without the grow animation and also drops their reservations.
void LumberyardForest::ShowAllTrees() {
    for (const auto& tree : trees) {
        tree->Show(false);
    }
}

void LumberyardForest::SetTreeAnimatorSpeed(float speed) {
    for (const auto& tree : trees) {
        tree->SetAnimatorSpeed(speed);
    }
}

// Counts reserved trees and those in hidden groups too, so the result can exceed what GetPointTree
// could offer.
int LumberyardForest::StandingCount() const {
    int n = 0;
    for (const auto& tree : trees) {
        n += tree->curHp > 0 ? 1 : 0;
    }
    return n;
}

namespace {
// Gives null both for an id outside the list and for an entry whose object is gone.
tf::Transform* At(const std::vector<tf::Handle<tf::GameObject>>& list, int id) {
    if (id < 0 || id >= static_cast<int>(list.size())) {
        return nullptr;
    }
    tf::GameObject* go = list[static_cast<std::size_t>(id)].get();
    return go != nullptr ? &go->transform() : nullptr;
}
}  // namespace

tf::Transform* LumberyardForest::LumberjackPoint(int id) const {
    return At(lumberjackPoint, id);
}

tf::Transform* LumberyardForest::Outlet(int id) const {
    return At(traOutLets, id);
}

}  // namespace game
