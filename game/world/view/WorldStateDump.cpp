/*
 * Fills the "world" section of a JSON state dump by reading the live managers and views without
 * changing them. WriteWorld is the entry point, called back by StateDump, and builds its object
 * from small helpers for the camera, the road and the stations. A part that is not there yields
 * null, an empty array or an absent key, so a dump can be taken before a world is up. World ids
 * come from the economy side and the shown scene from the view side, which lets a reader compare
 * the two.
 */
#include <nlohmann/json.hpp>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplineComputer.h"
#include "game/core/StateDump.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"
#include "game/world/WorldLinks.h"
#include "game/world/camera/CameraManager.h"
#include "game/world/path/PathManager.h"
#include "game/world/path/SplinePath.h"
#include "game/world/stations/BuildView.h"
#include "game/world/stations/FloorLevelView.h"
#include "game/world/stations/FloorRootView.h"
#include "game/world/stations/FloorView.h"
#include "game/world/stations/FloorViewMgr.h"
#include "game/world/view/WorldView.h"
#include "game/world/view/WorldViewMgr.h"

// The "world" section of the state dump: the world as the player sees it.
namespace game {
namespace {

nlohmann::json Vec(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

nlohmann::json Camera() {
    // Instance() is asked for only after Exists() has said yes, so a dump taken without a camera
    // manager reports null.
    const tf::Camera* cam =
        CameraManager::Exists() ? CameraManager::Instance().MainCamera() : nullptr;
    if (cam == nullptr) {
        return nullptr;
    }
    const tf::Transform& t = cam->transform();
    glm::vec3 e = t.eulerAngles();
    for (int i = 0; i < 3; ++i) {
        // Brings negative angles into the positive turn, so -30 is written as 330 and one rotation
        // is not reported in two ways.
        e[i] = e[i] < 0.0f ? e[i] + 360.0f : e[i];
    }
    return {
        {"position", Vec(t.position())}, {"rotation", Vec(e)}, {"fieldOfView", cam->fieldOfView}};
}

// What the player sees at a station: the lock sign, the unlock offer, the construction sign
// or the working station.
nlohmann::json StationView(const FloorView& view) {
    // The info may be null; FloorID and kind are then left out and a building station reports 0
    // seconds left.
    const FloorInfo* info = view.Info();
    nlohmann::json s = {{"childType", EnumName(view.ChildType())}};
    if (info != nullptr) {
        s["FloorID"] = info->id;
        s["kind"] = EnumName(info->floorType);
    }
    const FloorLevelView* model = view.ShownLevel();
    // The order of the tests decides the answer: construction wins over unlocked, and an active
    // offer wins over an active lock sign.
    if (view.LockBuildView() != nullptr) {
        s["view"] = "building";
        s["secondsLeft"] = info != nullptr ? info->RemainTime() : 0.0f;
    } else if (view.IsUnlock()) {
        s["view"] = "unlocked";
    } else if (view.UnlockOffer() != nullptr && view.UnlockOffer()->activeSelf()) {
        s["view"] = "offer";
        if (const tf::Text* price = view.PriceText()) {
            s["price"] = price->text();
        }
    } else if (view.LockSign() != nullptr && view.LockSign()->activeSelf()) {
        s["view"] = "locked";
    } else {
        s["view"] = "hidden";
    }
    s["levelModel"] = model != nullptr ? model->Level() : 0;
    return s;
}

// Distance along a dense sampling of the road of its point nearest to `p` on the ground.
float RoadDistanceOf(const tf::SplineComputer& road, const glm::vec3& p) {
    // Tries one point per unit of length and keeps the smallest squared distance in x and z, so
    // height plays no part and no square root is needed. A road of length 10.4 is tried at 0, 1
    // and so on to 10, and the result is a whole number. On a tie the earlier point stays, because
    // the test is strictly less.
    const float length = road.CalculateLength(0.0, 1.0);
    float best = 0.0f;
    float bestD2 = 1e30f;
    for (float d = 0.0f; d <= length; d += 1.0f) {
        const glm::vec3 q = road.EvaluatePosition(road.Travel(0.0, d));
        const float dx = q.x - p.x;
        const float dz = q.z - p.z;
        if (dx * dx + dz * dz < bestD2) {
            bestD2 = dx * dx + dz * dz;
            best = d;
        }
    }
    return best;
}

nlohmann::json Road(const WorldView& view) {
    const PathManager* paths = view.Paths();
    // The first transport path stands for the road; the cast gives null if it is not a SplinePath,
    // and the section is then null.
    const auto* road =
        paths != nullptr && !paths->Paths(PathManager::PathType::Transport).empty()
            ? dynamic_cast<const SplinePath*>(
                  paths->Paths(PathManager::PathType::Transport).begin()->second.get())
            : nullptr;
    if (road == nullptr || road->GetSplineComputer() == nullptr) {
        return nullptr;
    }
    nlohmann::json stations = nlohmann::json::array();
    if (auto* cranes = FloorViewMgr::Instance().GetFloorViewsWithType(FloorType::Gantrycrane)) {
        for (const auto& [id, crane] : *cranes) {
            if (const tf::Transform* t = crane->Trans()) {
                stations.push_back(
                    {{"FloorID", id},
                     {"distance", RoadDistanceOf(*road->GetSplineComputer(), t->position())}});
            }
        }
    }
    return {{"length", road->TotalLength()}, {"stations", stations}};
}

void WriteWorld(nlohmann::json& doc) {
    if (!WorldMgr::Exists() || !WorldViewMgr::Exists()) {
        doc["world"] = nullptr;
        return;
    }
    const WorldMgr& worlds = WorldMgr::Instance();
    const WorldViewMgr& views = WorldViewMgr::Instance();
    nlohmann::json w;
    w["currentWorld"] = worlds.CurrentWorldID();
    w["loopWorld"] = worlds.GetLoopWorldId();
    w["type"] = EnumName(worlds.GetCurrentWorldType());
    w["switching"] = views.isSwitchSceneAtor;
    w["visitedWorlds"] = nlohmann::json::array();
    for (const auto& [id, view] : views.battleViews) {
        w["visitedWorlds"].push_back(id);
    }
    const WorldView* view = views.GetCurBattleView();
    w["shownWorld"] = view != nullptr ? view->WorldID() : 0;
    // Without a scene object the keys scene, road and adRoad are missing rather than null, so
    // readers must test for them.
    if (view != nullptr && view->ItemGO() != nullptr) {
        w["scene"] = view->ItemGO()->name();
        w["road"] = Road(*view);
        w["adRoad"] = view->IsAdRoadShown();
    }
    w["camera"] = Camera();
    nlohmann::json stations = nlohmann::json::array();
    if (FloorViewMgr::Exists() && FloorViewMgr::Instance().currentFloorRootView != nullptr) {
        for (const auto& station : FloorViewMgr::Instance().currentFloorRootView->floorViewList) {
            stations.push_back(StationView(*station));
        }
    }
    w["stations"] = stations;
    doc["world"] = w;
}

// The initializer runs during static initialization, which registers the section without a call
// from elsewhere; the constant itself is never read.
[[maybe_unused]] const bool kWorldSection = StateDump::Register("world", &WriteWorld);

}  // namespace
}  // namespace game
