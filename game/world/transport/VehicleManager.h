/*
 * Declares the owner of a world's moving vehicles and the handles other code uses to reach them.
 * Ownership sits in unique_ptr members, while the getters and the remaining lists hold plain
 * pointers that last until the vehicles are next cleared or rebuilt. Call SetLinks and SetRoads
 * before SetData, then UpdateVehicles on each tick, and ClearData to return the objects to the
 * pool.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/core/MsgValue.h"
#include "game/world/transport/RecycleVehicle.h"
#include "game/world/transport/TrainVehicle.h"
#include "game/world/transport/TransportLinks.h"
#include "game/world/transport/TruckVehicle.h"

namespace game {

class BaseAdBoostInfo;
class WorldInfo;

// Creates, ticks and recycles every vehicle of one world: the five trucks and the ad trucks,
// or the train, and the three recycle vehicles; reacts to clicks, upgrades, ad hires and the
// overtaking rule.
class VehicleManager {
  public:
    // Used twice in OnTruckObstacleAhead: as the free room the loading truck must still have, and
    // as the logs its station must still hold.
    static constexpr int CarOvertakingData = 3;

    VehicleManager(tf::GameObject* transportParent, tf::GameObject* recycleParent);
    ~VehicleManager();
    // Copying is ruled out because the probe lambdas and message bindings hold this object's
    // address.
    VehicleManager(const VehicleManager&) = delete;
    VehicleManager& operator=(const VehicleManager&) = delete;

    // The world's links (stations, car-speed item, skins, box point); the probes are filled in
    // here.
    void SetLinks(TransportLinks worldLinks);
    void SetRoads(tf::SplineComputer* transportRoad, tf::SplineComputer* recycleRoad);
    void SetData(WorldInfo* info);
    void ClearData();
    void UpdateVehicles(float speedMultiplier);
    void UpdataMoveSpeed();
    void UpdateVehicleVisibility(bool isNew);
    void RefreshAllVehicleStations();
    void PlayAllVehicleUpgradeEffects();
    void PlayTopVehicleUnlockEffect();
    RecycleVehicle* GetIdleRecycleVehicle();
    void SendRecycleVehicleBack();
    void RefreshAllTruck();
    int GetCurCarOvertakingData() const { return CarOvertakingData; }

    TruckVehicle* GetFirstTransportVehicles() const;
    tf::Transform* GetLastTransportVehicles() const;
    // Null until a purchase is shown with effects; ad hires do not set it.
    BaseTransportVehicle* GetNewTransportVehicles() const { return newUnlockVehicle; }
    TrainVehicle* GetTrain() const { return trainVehicle.get(); }
    // Includes inactive trucks, so check IsActive before acting on one.
    const std::vector<TruckVehicle*>& Trucks() const { return truckVehicles; }
    const std::vector<TruckVehicle*>& AdTrucks() const { return adTruckVehicles; }
    const std::vector<std::unique_ptr<RecycleVehicle>>& RecycleVehicles() const {
        return recycleVehicles;
    }
    bool IsTrainWorld() const;
    // Logs the vehicles took from station `index`'s pile since SetData.
    int LoadedFromStation(int index) const {
        // An index outside 0 to 2 yields 0 instead of reading past the array.
        return index >= 0 && index < 3 ? loadedFromStation[index] : 0;
    }

    // Message handlers (public for the tests that drive them directly).
    void OnRefreshTutorial(MsgArgs args);
    void OnClickTransportVehicle(MsgArgs args);
    void OnRefreshTransportStation(MsgArgs args);
    void OnRefreshAdVehicleView(MsgArgs args);
    void OnTruckObstacleAhead(MsgArgs args);

    void AddAdVehicle(BaseAdBoostInfo* info, bool isNew);
    void RemoveAdVehicle(int adIndex);

  private:
    void CreateTransportVehicles();
    void CreateTruckVehicles();
    void CreateRecycleVehicles();
    void RestoreAdVehicles();
    void UpdateTruckVisibility(bool playEffect);
    void UpdateTrainVisibility(bool playEffect);
    void ClearTransportVehicles();
    void OnPlayerClick();
    void LookAtNew(tf::Transform* target);
    void RegisterMessages(bool on);
    tf::GameObject* ProbeTrucks(const tf::GameObject* self, const glm::vec3& origin,
                                const glm::vec3& direction, float length) const;
    tf::GameObject* ProbeBackCars(const tf::GameObject* self, const glm::vec3& origin,
                                  const glm::vec3& direction, float length) const;

    tf::GameObject* transportVehicleParent = nullptr;
    tf::GameObject* recycleVehicleParent = nullptr;
    tf::SplineComputer* transportRoad = nullptr;
    tf::SplineComputer* recycleRoad = nullptr;
    // Declared before the vehicle containers, so it is destroyed after them.
    TransportLinks links;
    std::vector<std::unique_ptr<TruckVehicle>> ownedTrucks;
    // Normal trucks first, then ad trucks in list order; PlayTopVehicleUnlockEffect depends on
    // this order.
    std::vector<TruckVehicle*> truckVehicles;
    std::vector<TruckVehicle*> normalTruckVehicles;
    // Hired trucks only; one stays here until its unloading callback runs.
    std::vector<TruckVehicle*> adTruckVehicles;
    // Keyed by entry address and filled when the trucks are created, so an entry added to the
    // world later has no truck here.
    std::map<BaseAdBoostInfo*, TruckVehicle*> adBoostDic;
    std::unique_ptr<TrainVehicle> trainVehicle;
    std::vector<std::unique_ptr<RecycleVehicle>> recycleVehicles;
    // The truck with id 1; null in a train world.
    TruckVehicle* firstVehicle = nullptr;
    BaseTransportVehicle* newUnlockVehicle = nullptr;
    WorldInfo* battleInfo = nullptr;
    bool registered = false;
    // One slot per station; the links refer to this array, so it is reset in place.
    int loadedFromStation[3] = {0, 0, 0};
};

}  // namespace game
