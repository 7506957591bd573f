/*
 * Picks the logs a crane may grab. A physics overlap on the log layer, as a sphere or a box,
 * collects colliders, which are sorted by distance and then filtered by lane and by log state. The
 * crane view sets the radius from its level, and the crane's cycle asks for one or two logs per
 * search.
 */
#include "game/world/stations/crane/GantryCraneDetector.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/world/river/WaterWood.h"
#include "game/world/river/WaterWoodProxy.h"

namespace game {

void GantryCraneDetector::Awake() {
    // The logs' layer is spelled "WatetWood" in the content; the detector looks on that layer.
    waterWoodLayer = tf::Layers::GetMask({"WatetWood"});
    worldDirection = transform().forward();
    sortedPositions.reserve(64);
}

// Also switches the shape to a sphere, so a box set earlier is no longer used.
void GantryCraneDetector::SetRadius(float r) {
    detectorType = DetectorType::Sphere;
    radius = r;
}

void GantryCraneDetector::SetBox(const glm::vec3& size, const glm::quat& rot) {
    detectorType = DetectorType::Box;
    boxSize = size;
    boxRot = rot;
}

void GantryCraneDetector::GetNearestWood(int count, std::vector<WaterWood*>& out) {
    GetNearestWood(count, out, std::nullopt);
}

// Both lists are cleared first, so an empty result means nothing was found now, not a leftover
// from the last search.
void GantryCraneDetector::GetNearestWood(int count, std::vector<WaterWood*>& out,
                                         std::optional<FloorChildType> lane) {
    out.clear();
    sortedPositions.clear();
    // Covers a call that comes before Awake, or a mask that was still 0 then.
    if (waterWoodLayer == 0) {
        waterWoodLayer = tf::Layers::GetMask({"WatetWood"});
    }
    const glm::vec3 centre = transform().position();
    if (detectorType == DetectorType::Sphere) {
        tf::Physics::OverlapSphere(centre, radius, sortedPositions, waterWoodLayer,
                                   tf::QueryTriggerInteraction::Ignore);
    } else {
        tf::Physics::OverlapBox(centre, boxSize, boxRot, sortedPositions, waterWoodLayer,
                                tf::QueryTriggerInteraction::Ignore);
    }
    if (sortedPositions.empty()) {
        return;
    }
    std::sort(sortedPositions.begin(), sortedPositions.end(),
              [&centre](const tf::Collider* a, const tf::Collider* b) {
                  return glm::distance(a->transform().position(), centre) <
                         glm::distance(b->transform().position(), centre);
              });
    int i = 0;
    for (tf::Collider* c : sortedPositions) {
        if (i >= count) {
            break;
        }
        auto* proxy = c->gameObject().GetComponent<WaterWoodProxy>();
        if (proxy == nullptr) {
            continue;  // something else on the log layer does not use up a slot
        }
        WaterWood* wood = proxy->GetWaterWood();
        // Skips without counting, so with count 1 a nearer log of another lane does not hide this
        // lane's log behind it.
        if (wood != nullptr && lane.has_value() && wood->ChildType != *lane) {
            continue;
        }
        if (wood != nullptr) {
            const bool floating =
                wood->IsClose && wood->IsActive && wood->State() == WoodState::InWater;
            if (floating || wood->State() == WoodState::Idle) {
                out.push_back(wood);
            }
        }
        // Counts logs looked at, not logs taken: with count 1, if the nearest log of the lane is
        // not takeable, the result is empty even when the next one is.
        ++i;
    }
}

}  // namespace game

TF_REGISTER_COMPONENT_NAMED(game::GantryCraneDetector, "GantryCraneDetector", [](auto& t) {
    t.Field("radius", &game::GantryCraneDetector::radius)
        .Field("boxSize", &game::GantryCraneDetector::boxSize);
})
