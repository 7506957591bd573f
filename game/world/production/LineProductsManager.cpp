/*
 * Owns the products on a world's belts and reuses those that have finished. SetPath installs the
 * belts and drops what belonged to the old ones, and SetHost supplies the world, the building and
 * the lookup for an idle vehicle. CreateLineProduct then starts products and UpdateProducts moves
 * the active ones. While moving, they ask TriggersOn and GatesOn what stands along their belt;
 * those lists are measured again only when the matching version number has changed.
 */
#include "game/world/production/LineProductsManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/spline/SplineComputer.h"
#include "game/core/ObjectPool.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"
#include "game/world/production/BeltGate.h"
#include "game/world/production/FabricationmachineCollor.h"
#include "game/world/production/LineProducts.h"

namespace game {

namespace {
// How close to the belt a machine's trigger must stand to be passed by its products.
constexpr float kTriggerReach = 14.0f;
// The belt is sampled at this spacing, so measured distances are multiples of it: a trigger
// nearest to 12.4 is placed at 12.
constexpr float kSampleStep = 1.0f;
// A gate starting before the belt does is entered on the product's first step.
constexpr float kFirstStep = 0.001f;

// The distance along `belt` of its point nearest to `at` on the ground, or -1 when no point of
// the belt comes within the trigger reach.
float NearestDistance(const tf::SplineComputer& belt, float length, const glm::vec3& at) {
    // Squared distances avoid a root. Starting from the limit rules out points 14 or more units
    // away, and the strict comparison below keeps the earlier of two equally near points.
    float best = kTriggerReach * kTriggerReach;
    float bestDistance = -1.0f;
    for (float d = 0.0f; d <= length; d += kSampleStep) {
        const glm::vec3 p = belt.EvaluatePosition(belt.Travel(0.0, d));
        const glm::vec3 delta = p - at;
        // Height is left out, so a trigger standing above or below the belt still counts.
        const float flat = delta.x * delta.x + delta.z * delta.z;
        if (flat < best) {
            best = flat;
            bestDistance = d;
        }
    }
    return bestDistance;
}
}  // namespace

LineProductsManager::LineProductsManager() = default;
// Defined here, where LineProducts is a complete type, which deleting the owned products requires.
LineProductsManager::~LineProductsManager() = default;

void LineProductsManager::SetPath(tf::GameObject* sceneObject,
                                  std::vector<tf::SplineComputer*> beltList) {
    lineProductsParent = sceneObject != nullptr ? sceneObject->Find("lineProductsPar") : nullptr;
    if (lineProductsParent == nullptr && sceneObject != nullptr) {
        lineProductsParent = tf::GameObject::Create("lineProductsPar", sceneObject);
        lineProductsParent->transform().SetLocalPosition(glm::vec3(0.0f));
    }
    belts = std::move(beltList);
    machineHits.clear();
    finishedProducts = 0;
    // One list per belt, in the same order, so a belt's index also finds its triggers and gates.
    triggers.assign(belts.size(), {});
    // The trigger version starts at 1, so 0 forces a measurement at the first query.
    measuredVersion = 0;
    gates.assign(belts.size(), {});
    measuredGateVersion = 0;
    // Active products hold pointers to the previous belts, so none may outlive the change.
    ClearAllProducts();
}

void LineProductsManager::SetHost(WorldInfo* info, BuildingManager* buildingManager,
                                  std::function<RecycleVehicle*()> idle) {
    world = info;
    building = buildingManager;
    idleRecycleVehicle = std::move(idle);
}

float LineProductsManager::EndAnimatorSpeed() const {
    // Without a world, products run at normal speed.
    return world != nullptr ? world->endAnimatorSpeed : 1.0f;
}

void LineProductsManager::MeasureTriggers() {
    measuredVersion = FabricationmachineCollor::Version();
    for (std::size_t b = 0; b < belts.size(); ++b) {
        std::vector<TriggerAt>& list = triggers[b];
        // Cleared before the null check, so a missing belt ends up with an empty list.
        list.clear();
        const tf::SplineComputer* belt = belts[b];
        if (belt == nullptr) {
            continue;
        }
        const float length = belt->CalculateLength();
        for (FabricationmachineCollor* trigger : FabricationmachineCollor::Live()) {
            // Each belt is measured on its own, so a trigger within reach of two belts is listed
            // for both.
            const float d = NearestDistance(*belt, length, trigger->transform().position());
            if (d >= 0.0f) {
                list.push_back({trigger, d});
            }
        }
        // Sorted by distance so that a step long enough to pass two machines meets them in belt
        // order, leaving the goods of the farther one.
        std::sort(list.begin(), list.end(),
                  [](const TriggerAt& a, const TriggerAt& b) { return a.distance < b.distance; });
    }
}

void LineProductsManager::MeasureGates() {
    measuredGateVersion = BeltGate::Version();
    for (std::size_t b = 0; b < belts.size(); ++b) {
        std::vector<GateAt>& list = gates[b];
        list.clear();
        const tf::SplineComputer* belt = belts[b];
        if (belt == nullptr) {
            continue;
        }
        const float length = belt->CalculateLength();
        for (BeltGate* gate : BeltGate::Live()) {
            const float d = NearestDistance(*belt, length, gate->transform().position());
            if (d >= 0.0f) {
                // A gate at 20 with reach 3 spans 17 to 23. One at 2 would start at -1, which a
                // product starting at 0 could never cross, so its entry is raised to 0.001. An
                // exit past the belt's end is never reached; the product leaves that gate when it
                // is cleared.
                list.push_back({gate, std::max(kFirstStep, d - gate->reach), d + gate->reach});
            }
        }
        std::sort(list.begin(), list.end(),
                  [](const GateAt& a, const GateAt& b) { return a.enter < b.enter; });
    }
}

const std::vector<LineProductsManager::GateAt>& LineProductsManager::GatesOn(int index) {
    // Showing or hiding a gate changes the version, and the next query refreshes the lists of all
    // belts at once.
    if (measuredGateVersion != BeltGate::Version()) {
        MeasureGates();
    }
    static const std::vector<GateAt> none;
    return index >= 0 && index < static_cast<int>(gates.size())
               ? gates[static_cast<std::size_t>(index)]
               : none;
}

const std::vector<LineProductsManager::TriggerAt>& LineProductsManager::TriggersOn(int index) {
    if (measuredVersion != FabricationmachineCollor::Version()) {
        MeasureTriggers();
    }
    static const std::vector<TriggerAt> none;
    // A bad index yields a shared empty list, so callers can loop without a check.
    return index >= 0 && index < static_cast<int>(triggers.size())
               ? triggers[static_cast<std::size_t>(index)]
               : none;
}

void LineProductsManager::CountMachineHit(const FloorInfo* floor) {
    for (auto& [f, n] : machineHits) {
        if (f == floor) {
            ++n;
            return;
        }
    }
    // The first hit of a floor adds its entry, already counted as 1.
    machineHits.emplace_back(floor, 1);
}

int LineProductsManager::MachineHits(const FloorInfo* floor) const {
    for (const auto& [f, n] : machineHits) {
        if (f == floor) {
            return n;
        }
    }
    return 0;
}

// Finished products stay in the list with state None, so the list grows only to the largest number
// in use at once.
LineProducts* LineProductsManager::GetIdleProduct() {
    for (auto& product : lineProducts) {
        if (product->State() == LineProducts::ProductState::None) {
            return product.get();
        }
    }
    return nullptr;
}

void LineProductsManager::CreateLineProduct(tf::Transform* spawn, float creactSpeed) {
    if (spawn == nullptr) {
        return;
    }
    if (belts.empty()) {
        // A world without a belt has nowhere to carry products: the log is not turned into
        // one (its money was paid where it was earned).
        if (!missingBeltLogged) {
            tf::LogError("LineProductsManager: no production belt, product not created");
            missingBeltLogged = true;
        }
        return;
    }
    LineProducts* product = GetIdleProduct();
    if (product == nullptr) {
        tf::GameObject* go =
            ObjectPool::Instance().Get("SceneItem", "LineItem", lineProductsParent, false);
        if (go == nullptr) {
            return;
        }
        lineProducts.push_back(std::make_unique<LineProducts>(go, this));
        product = lineProducts.back().get();
    }
    if (tf::GameObject* go = product->ItemGO()) {
        // Must come before SetData, which reads this position as the start of the cut and to
        // choose between the two dig effects.
        go->transform().SetPositionAndRotation(spawn->position(), spawn->rotation());
    }
    int index = FloorMgr::Instance().GetOkMoveLineIndex();
    // An index outside the list falls back to the first belt, which exists because the empty case
    // returned above.
    if (index < 0 || index >= static_cast<int>(belts.size())) {
        index = 0;
    }
    product->SetData(belts[static_cast<std::size_t>(index)], index, creactSpeed);
    // Applied at once, so the product's first step already runs at the world's current speed.
    product->RefreshAnimationSpeed(EndAnimatorSpeed(), WorldMgr::Instance().GetCurrentBoostSpeed());
}

void LineProductsManager::UpdateProducts(float speedMultiplier) {
    for (auto& product : lineProducts) {
        if (product->State() != LineProducts::ProductState::None) {
            product->Update(speedMultiplier);
        }
    }
}

void LineProductsManager::RefreshAnimationSpeed() {
    const float boost = WorldMgr::Instance().GetCurrentBoostSpeed();
    // Idle products are updated too, which does no harm as they get fresh speeds when reused.
    for (auto& product : lineProducts) {
        product->RefreshAnimationSpeed(EndAnimatorSpeed(), boost);
    }
}

void LineProductsManager::ClearAllProducts() {
    for (auto& product : lineProducts) {
        // Cleared before going back to the pool, so a product inside a gate leaves it and the flap
        // can close.
        product->Clear();
        if (tf::GameObject* go = product->ItemGO()) {
            ObjectPool::Instance().Recycle(go, false);
        }
    }
    lineProducts.clear();
}

}  // namespace game
