#pragma once

#include <glm/vec4.hpp>

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "game/data/RefEnums.h"
#include "game/world/path/IPath.h"

namespace tf {
class GameObject;
}

namespace game {

class CustomPath;

// The routes of one world, collected once from the scene's "PathRoot" and filed by kind and
// number: the river lanes, the road, the recycle road, the belts and (truck worlds) the mining
// boats' routes.
class PathManager {
  public:
    enum class PathType : int { Water = 0, Transport = 1, Recycle = 2, Production = 3, Mining = 4 };
    static constexpr int kPathTypeCount = 5;

    PathManager(tf::GameObject* _itemGO, WorldType worldType);
    ~PathManager();
    PathManager(const PathManager&) = delete;
    PathManager& operator=(const PathManager&) = delete;

    void SetData() {}
    void ClearData() { ClearAllPaths(); }
    void ClearAllPaths();

    IPath* GetWaterPath(FloorChildType childType) const;
    IPath* GetTransportPath() const;
    IPath* GetRecyclePath() const;
    IPath* GetProductionPath(int index) const;
    IPath* GetMiningPath(int lineId) const;
    std::vector<glm::vec3> GetMiningPathPoints(int lineId) const;
    int GetProductionPathCount() const;
    int GetOptimalProductionPathIndex() const;
    std::unique_ptr<CustomPath> CreateCustomPath(std::vector<glm::vec3> points, bool closed) const;
    void VisualizePathForDebug(PathType type, int pathId, const glm::vec4& color,
                               float duration) const;
    void VisualizePointsForDebug(const std::vector<glm::vec3>& points, const glm::vec4& color,
                                 float duration) const;

    tf::GameObject* ItemGO() const { return itemGO.get(); }
    WorldType GetWorldType() const { return currentWorldType; }
    // Every path of a kind by number (read-only, for the state dump and tests).
    const std::map<int, std::unique_ptr<IPath>>& Paths(PathType type) const {
        return pathsCollection[static_cast<std::size_t>(type)];
    }

  private:
    void InitializeWaterPaths();
    void InitializeTransportPaths();
    void InitializeRecyclePaths();
    void InitializeProductionPaths();
    void InitializeMiningPaths();
    IPath* Lookup(PathType type, int key) const;

    std::array<std::map<int, std::unique_ptr<IPath>>, kPathTypeCount> pathsCollection;
    tf::Handle<tf::GameObject> itemGO;
    WorldType currentWorldType = WorldType::Truck;
};

}  // namespace game
