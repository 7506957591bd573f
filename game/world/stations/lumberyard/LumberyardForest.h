#pragma once

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "game/world/stations/crane/KDTree.h"

namespace tf {
class GameObject;
class Transform;
}  // namespace tf

namespace game {

class FloorInfo;
class FloorTree;

// A logging yard's grounds: its tree groups and trees (found through a KD-tree built once,
// since trees never move), where its lumberjacks start and where each throws into the river.
class LumberyardForest {
  public:
    // Looks up "Tree", "LumberjackPoint" and "OutletPoint" below the station object.
    explicit LumberyardForest(tf::GameObject* station);
    ~LumberyardForest();
    LumberyardForest(const LumberyardForest&) = delete;
    LumberyardForest& operator=(const LumberyardForest&) = delete;

    void InitializeTrees(tf::GameObject* treeRoot);
    void InitializeLumberjackPoints(tf::GameObject* pointRoot);
    void InitializeOutletPoints(tf::GameObject* pointRoot);
    // Group g shows from appearance level 2g + 1 while the yard is unlocked.
    void RefreshTreePar(int floorLevel, int appearanceLevel);
    // The nearest standing, unreserved tree of a shown group, or null.
    FloorTree* GetPointTree(const glm::vec3& point) const;
    void UpdateTrees(float speed, float deltaTime);
    void ShowAllTrees();
    void SetTreeAnimatorSpeed(float speed);

    tf::Transform* LumberjackPoint(int id) const;
    tf::Transform* Outlet(int id) const;
    int LumberjackPointCount() const { return static_cast<int>(lumberjackPoint.size()); }
    const std::vector<std::unique_ptr<FloorTree>>& Trees() const { return trees; }
    int StandingCount() const;

  private:
    std::vector<tf::Handle<tf::GameObject>> traOutLets;
    std::vector<tf::Handle<tf::GameObject>> lumberjackPoint;
    std::vector<std::unique_ptr<FloorTree>> trees;
    std::vector<tf::Handle<tf::GameObject>> treePars;
    KDTree<FloorTree*> kDTree;
};

}  // namespace game
