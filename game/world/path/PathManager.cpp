/*
 * Finds the splines under one root object, wraps each in a SplinePath and files it by kind and
 * number. All of that happens in the constructor; the getters afterwards only look things up and
 * return pointers that the collection still owns. A missing route is logged and left out rather
 * than stopping the load, so most getters can return null. Custom paths are the exception: they
 * are built on request and belong to the caller.
 */
#include "game/world/path/PathManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplineComputer.h"
#include "game/economy/FloorMgr.h"
#include "game/world/path/CustomPath.h"
#include "game/world/path/SplinePath.h"

namespace game {
namespace {

// The spline of the descendant at `path`, or null when the object or its spline is missing.
tf::SplineComputer* SplineAt(const tf::GameObject* root, std::string_view path) {
    const tf::GameObject* go = root != nullptr ? root->Find(path) : nullptr;
    return go != nullptr ? go->GetComponent<tf::SplineComputer>() : nullptr;
}

}  // namespace

// The root and world type are stored before the body runs, because the Initialize methods read
// them. Each method fills its own kind, so their order does not matter.
PathManager::PathManager(tf::GameObject* _itemGO, WorldType worldType)
    : itemGO(_itemGO), currentWorldType(worldType) {
    InitializeWaterPaths();
    InitializeTransportPaths();
    InitializeRecyclePaths();
    InitializeProductionPaths();
    InitializeMiningPaths();
}

PathManager::~PathManager() = default;

void PathManager::InitializeWaterPaths() {
    // Lanes are filed under 1 to 3, the numbers in their object names. A missing lane does not
    // keep the others from loading.
    for (int i = 1; i <= 3; ++i) {
        const std::string path = fmt::format("WaterWoodMovePath/Line_{}", i);
        if (tf::SplineComputer* s = SplineAt(itemGO.get(), path)) {
            pathsCollection[0][i] = std::make_unique<SplinePath>(s);
        } else {
            tf::LogError("水流路径未找到: " + path);
        }
    }
}

void PathManager::InitializeTransportPaths() {
    constexpr std::string_view path = "TransportCarWoodPath/NewLine";
    if (tf::SplineComputer* s = SplineAt(itemGO.get(), path)) {
        // There is a single route of this kind, filed under 0, the key GetTransportPath asks for.
        pathsCollection[1][0] = std::make_unique<SplinePath>(s);
    } else {
        tf::LogError(fmt::format("运输路径未找到: {}", path));
    }
}

void PathManager::InitializeRecyclePaths() {
    constexpr std::string_view path = "BackPath";
    if (tf::SplineComputer* s = SplineAt(itemGO.get(), path)) {
        // Also a single route under key 0, read back by GetRecyclePath.
        pathsCollection[2][0] = std::make_unique<SplinePath>(s);
    } else {
        tf::LogError(fmt::format("回收路径未找到: {}", path));
    }
}

void PathManager::InitializeProductionPaths() {
    const tf::GameObject* root = itemGO ? itemGO->Find("BuildingPath") : nullptr;
    if (root == nullptr) {
        tf::LogError("生产线路径根节点未找到: BuildingPath");
        return;
    }
    // Counts only children that have a spline. If the second of three has none, the first and
    // third become 0 and 1, so belt numbers run without gaps up to the path count.
    int next = 0;
    for (int i = 0; i < root->childCount(); ++i) {
        if (auto* s = root->GetChild(i)->GetComponent<tf::SplineComputer>()) {
            pathsCollection[3][next++] = std::make_unique<SplinePath>(s);
        }
    }
}

void PathManager::InitializeMiningPaths() {
    // Other world types leave quietly, as having no mining routes is not an error there.
    if (currentWorldType != WorldType::Truck) {
        return;
    }
    const tf::GameObject* root = itemGO ? itemGO->Find("WaterAnimatorMiningMovePath") : nullptr;
    if (root == nullptr) {
        tf::LogError("采矿路径根节点未找到: WaterAnimatorMiningMovePath");
        return;
    }
    // Numbered by child position, so a child without a spline leaves a gap.
    for (int i = 0; i < root->childCount(); ++i) {
        if (auto* s = root->GetChild(i)->GetComponent<tf::SplineComputer>()) {
            // Numbers start at 1: splines on the children at positions 0 and 2 are filed as 1 and
            // 3.
            pathsCollection[4][i + 1] = std::make_unique<SplinePath>(s);
        }
    }
}

// Destroys the paths, so every pointer handed out by a getter dangles from here on. SetData does
// not load them again.
void PathManager::ClearAllPaths() {
    for (auto& kind : pathsCollection) {
        kind.clear();
    }
}

IPath* PathManager::Lookup(PathType type, int key) const {
    // The enum value is the index into the collection, so the PathType values must match the
    // numbers the Initialize methods write to.
    const auto& paths = pathsCollection[static_cast<std::size_t>(type)];
    const auto it = paths.find(key);
    // Uses find, so asking for an unknown key gives null and adds no empty entry.
    return it != paths.end() ? it->second.get() : nullptr;
}

IPath* PathManager::GetWaterPath(FloorChildType childType) const {
    // The enum value is shifted by one to meet the lane numbers: value 0 asks for Line_1.
    IPath* path = Lookup(PathType::Water, static_cast<int>(childType) + 1);
    if (path == nullptr) {
        tf::LogError(fmt::format("未找到水流路径: {}", EnumName(childType)));
    }
    return path;
}

IPath* PathManager::GetTransportPath() const {
    IPath* path = Lookup(PathType::Transport, 0);
    if (path == nullptr) {
        tf::LogError("未找到运输路径");
    }
    return path;
}

IPath* PathManager::GetRecyclePath() const {
    IPath* path = Lookup(PathType::Recycle, 0);
    if (path == nullptr) {
        tf::LogError("未找到回收路径");
    }
    return path;
}

IPath* PathManager::GetProductionPath(int index) const {
    if (IPath* path = Lookup(PathType::Production, index)) {
        return path;
    }
    // An unknown number falls back to the lowest-numbered belt without a log entry: with three
    // belts, index 5 gives belt 0. Null comes back only when there are no belts at all.
    const auto& belts = pathsCollection[3];
    if (!belts.empty()) {
        return belts.begin()->second.get();
    }
    tf::LogError(fmt::format("未找到生产线路径: {}", index));
    return nullptr;
}

IPath* PathManager::GetMiningPath(int lineId) const {
    IPath* path = Lookup(PathType::Mining, lineId);
    if (path == nullptr) {
        tf::LogError(fmt::format("未找到采矿路径: {}", lineId));
    }
    return path;
}

std::vector<glm::vec3> PathManager::GetMiningPathPoints(int lineId) const {
    // The cast gives null both for a missing route and for one that is not a SplinePath, so either
    // case ends in the log and an empty list.
    if (const auto* spline = dynamic_cast<const SplinePath*>(Lookup(PathType::Mining, lineId))) {
        return spline->GetAllPoints(50);
    }
    tf::LogError(fmt::format("未找到采矿路径点: {}", lineId));
    return {};
}

int PathManager::GetProductionPathCount() const {
    return static_cast<int>(pathsCollection[3].size());
}

int PathManager::GetOptimalProductionPathIndex() const {
    // The number comes from FloorMgr and is not compared with the belts here; GetProductionPath
    // copes with one that has no belt.
    return FloorMgr::Instance().GetOkMoveLineIndex();
}

std::unique_ptr<CustomPath> PathManager::CreateCustomPath(std::vector<glm::vec3> points,
                                                          bool closed) const {
    // The new path is not filed in the collection, so ClearAllPaths does not touch it. Fewer than
    // two points make the constructor throw.
    return std::make_unique<CustomPath>(std::move(points), closed);
}

void PathManager::VisualizePathForDebug(PathType type, int pathId, const glm::vec4& color,
                                        float duration) const {
    // An unknown path is skipped without a message.
    if (const IPath* path = Lookup(type, pathId)) {
        VisualizePointsForDebug(path->GetAllPoints(100), color, duration);
    }
}

// The game has no debug-line drawing of its own; the route goes to the log instead, one line
// per segment, which is what a developer reads when a route looks wrong.
void PathManager::VisualizePointsForDebug(const std::vector<glm::vec3>& points, const glm::vec4&,
                                          float duration) const {
    // Starts at 1 to pair each point with the one before; an empty list or a single point logs
    // nothing.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const glm::vec3& a = points[i - 1];
        const glm::vec3& b = points[i];
        tf::Log(
            fmt::format("path segment ({:.2f}, {:.2f}, {:.2f}) -> ({:.2f}, {:.2f}, {:.2f}) for {}s",
                        a.x, a.y, a.z, b.x, b.y, b.z, duration));
    }
}

}  // namespace game
