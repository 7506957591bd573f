#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"

namespace tf {
class SplineComputer;
}

namespace game {

class BeltGate;
class BuildingManager;
class FloorInfo;
class FabricationmachineCollor;
class LineProducts;
class RecycleVehicle;
class WorldInfo;

// Spawns a product for every log thrown into the processing area and rides them along the
// world's production belts past the fabrication machines.
class LineProductsManager {
  public:
    struct TriggerAt {
        FabricationmachineCollor* trigger;
        float distance;  // along the belt
    };
    // Where a product comes into a flap gate and leaves it, as distances along the belt.
    struct GateAt {
        BeltGate* gate;
        float enter;
        float exit;
    };

    LineProductsManager();
    ~LineProductsManager();
    LineProductsManager(const LineProductsManager&) = delete;
    LineProductsManager& operator=(const LineProductsManager&) = delete;

    // The scene object that holds the products ("lineProductsPar", made if missing) and the
    // world's belts in order.
    void SetPath(tf::GameObject* sceneObject, std::vector<tf::SplineComputer*> belts);
    void SetHost(WorldInfo* world, BuildingManager* building,
                 std::function<RecycleVehicle*()> idleRecycleVehicle);
    void CreateLineProduct(tf::Transform* spawn, float creactSpeed);
    LineProducts* GetIdleProduct();
    void UpdateProducts(float speedMultiplier);
    void RefreshAnimationSpeed();
    void ClearAllProducts();

    const std::vector<std::unique_ptr<LineProducts>>& Products() const { return lineProducts; }
    int BeltCount() const { return static_cast<int>(belts.size()); }
    // The live machine triggers along belt `index`, in belt order.
    const std::vector<TriggerAt>& TriggersOn(int index);
    // The live flap gates along belt `index`, in belt order.
    const std::vector<GateAt>& GatesOn(int index);

    WorldInfo* World() const { return world; }
    BuildingManager* Building() const { return building; }
    RecycleVehicle* IdleRecycleVehicle() const {
        return idleRecycleVehicle ? idleRecycleVehicle() : nullptr;
    }
    float EndAnimatorSpeed() const;
    // Products that passed each machine floor since SetPath, and products finished.
    void CountMachineHit(const FloorInfo* floor);
    void CountFinished() { ++finishedProducts; }
    int MachineHits(const FloorInfo* floor) const;
    int FinishedProducts() const { return finishedProducts; }
    const std::vector<std::pair<const FloorInfo*, int>>& AllMachineHits() const {
        return machineHits;
    }

  private:
    void MeasureTriggers();
    void MeasureGates();

    tf::GameObject* lineProductsParent = nullptr;
    std::vector<tf::SplineComputer*> belts;
    std::vector<std::vector<TriggerAt>> triggers;
    unsigned measuredVersion = 0;
    std::vector<std::vector<GateAt>> gates;
    unsigned measuredGateVersion = 0;
    std::vector<std::unique_ptr<LineProducts>> lineProducts;
    WorldInfo* world = nullptr;
    BuildingManager* building = nullptr;
    std::function<RecycleVehicle*()> idleRecycleVehicle;
    bool missingBeltLogged = false;
    std::vector<std::pair<const FloorInfo*, int>> machineHits;
    int finishedProducts = 0;
};

}  // namespace game
