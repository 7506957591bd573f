/*
 * Hands out river logs, moves them on the fixed step and takes them back for reuse. TakeWood is
 * the common source: it reuses an inactive log or wraps a new pooled object, and either way the
 * log ends up last in activeWoods. That list therefore runs from oldest to newest, which
 * RemoveOlderWoodInWater depends on. FixedUpdateWoods later moves logs that are no longer active
 * to inactiveWoods, while RecycleWood and ClearAllWoods move them at once. allWoods_ owns the log
 * records; the other two lists hold plain pointers into it.
 */
#include "game/world/river/WoodManager.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/particles/TrailRenderer.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/ObjectPool.h"
#include "game/core/ToolMgr.h"
#include "game/world/river/RiverLayers.h"
#include "game/world/river/WaterWood.h"

namespace game {

namespace {
// A reserve hint and not a limit: the lists still grow past it.
constexpr std::size_t kExpectedLogs = 320;
}

WoodManager::WoodManager() {
    allWoods_.reserve(kExpectedLogs);
    activeWoods.reserve(kExpectedLogs);
    inactiveWoods.reserve(kExpectedLogs);
}

// Defined here, where WaterWood is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
WoodManager::~WoodManager() = default;

void WoodManager::Init() {
    RiverLayers::Define();
    RiverLayers::SetCollisions();
}

std::span<const glm::vec3> WoodManager::GetLanePoints(FloorChildType childType) const {
    return LanePoints(childType);
}

// An unset lookup gives an empty span, since calling an empty std::function would throw.
std::span<const glm::vec3> WoodManager::LanePoints(FloorChildType childType) const {
    return lanePoints_ ? lanePoints_(childType) : std::span<const glm::vec3>{};
}

// Clears found first, so a caller with no lookup set gets false and must ignore the returned
// origin.
glm::vec3 WoodManager::GetCranePickupPoint(FloorChildType childType, bool& found) const {
    found = false;
    return cranePoint_ ? cranePoint_(childType, found) : glm::vec3(0.0f);
}

// Returns null when no log is free and the pool has no object to give.
WaterWood* WoodManager::TakeWood() {
    if (WaterWood* wood = GetInactiveWood()) {
        return wood;
    }
    tf::GameObject* go = ObjectPool::Instance().Get("SceneItem", "WaterWood",
                                                    ObjectPool::Instance().GetTrans(), false);
    if (go == nullptr) {
        return nullptr;
    }
    // The record sits behind a unique_ptr, so the raw pointers in the other lists stay valid when
    // allWoods_ reallocates.
    allWoods_.push_back(std::make_unique<WaterWood>(go));
    WaterWood* wood = allWoods_.back().get();
    activeWoods.push_back(wood);
    return wood;
}

WaterWood* WoodManager::CreateWood(const glm::vec3& position, FloorChildType childType,
                                   tf::GameObject* WaterWoodTR) {
    WaterWood* wood = TakeWood();
    if (wood == nullptr) {
        return nullptr;
    }
    wood->SetData(position, childType, LanePoints(childType), true);
    if (WaterWoodTR != nullptr && wood->ItemGO() != nullptr) {
        wood->ItemGO()->SetParent(WaterWoodTR, true);
    }
    return wood;
}

WaterWood* WoodManager::CreactNotPathWood(const glm::vec3& position, tf::GameObject* WaterWoodTR) {
    WaterWood* wood = TakeWood();
    if (wood == nullptr) {
        return nullptr;
    }
    // The drawn number is cast straight to the enum, so the range and the lane values of
    // FloorChildType have to change together.
    const auto childType = static_cast<FloorChildType>(ToolMgr::Instance().RangeWithMax(0, 2));
    wood->SetData(position, childType, LanePoints(childType), false);
    if (WaterWoodTR != nullptr && wood->ItemGO() != nullptr) {
        wood->ItemGO()->SetParent(WaterWoodTR, true);
    }
    return wood;
}

void WoodManager::CreactFlyBoxWoods(const glm::vec3& position, int count,
                                    tf::GameObject* WaterWoodTR) {
    for (int i = 0; i < count; ++i) {
        // Spread on a spiral round the box: logs made inside one another would burst apart.
        const float angle = 2.39996f * static_cast<float>(i);
        // The square root keeps the spacing even as the spiral widens: logs 0, 1 and 4 get radius
        // 0, 1.4 and 2.8.
        const float radius = 1.4f * std::sqrt(static_cast<float>(i));
        const glm::vec3 at =
            position + glm::vec3(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
        WaterWood* wood = CreactNotPathWood(at, WaterWoodTR);
        if (wood == nullptr) {
            // Without a log for this place the rest of the drop is given up; the logs already made
            // stay.
            return;
        }
        wood->ChangeState(WoodState::InWater);
        // RemoveOlderWoodInWater passes over logs whose IsClose is false, so this shields the new
        // log from the river limit until the delayed call sets it back.
        wood->IsClose = false;
        tf::DODelayedCall(FLY_BOX_IMMUNE_TIME, [wood] { wood->IsClose = true; });
    }
}

// Takes the log freed last, which needs no shifting, and lists it as the newest active one. The
// caller must still give it its data.
WaterWood* WoodManager::GetInactiveWood() {
    if (inactiveWoods.empty()) {
        return nullptr;
    }
    WaterWood* wood = inactiveWoods.back();
    inactiveWoods.pop_back();
    activeWoods.push_back(wood);
    return wood;
}

void WoodManager::FixedUpdateWoods(float speedMultiplier) {
    // Backwards, so that freeing a log does not disturb the walk.
    for (std::size_t i = activeWoods.size(); i-- > 0;) {
        WaterWood* wood = activeWoods[i];
        if (wood->IsActive && wood->Position().y < LOST_BELOW) {
            // Knocked out of its lane and falling: the log is given back rather than lost.
            wood->ClearData();
        }
        // The flag is read again after ClearData, so a lost log that this made inactive changes
        // lists in the same pass.
        if (wood->IsActive) {
            wood->OnFixedUpdate(speedMultiplier);
        } else {
            // Erased in place and not swapped with the last entry, because the list must stay
            // ordered from oldest to newest.
            activeWoods.erase(activeWoods.begin() + static_cast<std::ptrdiff_t>(i));
            inactiveWoods.push_back(wood);
        }
    }
}

int WoodManager::GetWoodInWaterCount() const {
    return static_cast<int>(
        std::count_if(activeWoods.begin(), activeWoods.end(),
                      [](const WaterWood* w) { return w->State() == WoodState::InWater; }));
}

// Gives the oldest floating log within the radius, edge included, which need not be the nearest
// one.
WaterWood* WoodManager::GetWoodInRange(const glm::vec3& position, float radius) const {
    for (WaterWood* wood : activeWoods) {
        if (wood->State() == WoodState::InWater &&
            glm::distance(wood->Position(), position) <= radius) {
            return wood;
        }
    }
    return nullptr;
}

void WoodManager::RemoveOlderWoodInWater() {
    for (WaterWood* wood : activeWoods) {
        // A log already shrinking or freed is skipped: choosing it again would restart its
        // shrink every frame and the river would never get below the limit.
        if (wood->IsClose && wood->IsActive && !wood->IsShrinking()) {
            wood->Clear(true);
            return;
        }
    }
}

// The limit itself is allowed: with a limit of 20, 20 logs are left alone and 21 lead to one
// removal. A larger surplus needs further calls.
void WoodManager::CheckWoodLimit(int limit) {
    if (GetWoodInWaterCount() > limit) {
        RemoveOlderWoodInWater();
    }
}

void WoodManager::RecycleWood(WaterWood* wood) {
    if (wood == nullptr) {
        return;
    }
    wood->ClearData();
    if (auto it = std::find(activeWoods.begin(), activeWoods.end(), wood);
        it != activeWoods.end()) {
        activeWoods.erase(it);
    }
    // A log recycled twice must not be listed twice, or GetInactiveWood would hand the same log to
    // two users.
    if (std::find(inactiveWoods.begin(), inactiveWoods.end(), wood) == inactiveWoods.end()) {
        inactiveWoods.push_back(wood);
    }
}

void WoodManager::ClearAllWoods() {
    for (WaterWood* wood : activeWoods) {
        wood->ClearData();
    }
    // Moves the logs over in a second pass and empties activeWoods last, so neither loop changes
    // the list it walks.
    for (WaterWood* wood : activeWoods) {
        if (std::find(inactiveWoods.begin(), inactiveWoods.end(), wood) == inactiveWoods.end()) {
            inactiveWoods.push_back(wood);
        }
    }
    activeWoods.clear();
}

}  // namespace game
