/*
 * Holds what one train car keeps between frames: its wagon in the chain, its load and the logs
 * flying towards it. Use begins with SetData and ends with ClearData; in between, the station
 * status tells which handler applies, and StepFlights has to run for launched logs to land. The
 * car changes the train's movement through trainVehicle, which it does not own.
 */
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/world/transport/LogFlight.h"
#include "game/world/transport/Wagon.h"
#include "game/world/transport/WoodHold.h"

namespace tf {
class MeshRenderer;
class ParticleSystem;
class SplineComputer;
class SplinePositioner;
}  // namespace tf

namespace game {

class BaseAdBoostInfo;
class ILoadStation;
class TrainVehicle;

// One car of the train with its own load. The train stops as a whole while a car handles wood.
class TrainCar {
  public:
    static constexpr float STATION_DETECTION_RADIUS = 5.0f;
    // Base interval between two logs, adjusted by WoodHold::HandlingInterval before use.
    static constexpr float HANDLING_SPEED = 0.5f;
    // Duration of one log's flight, so a larger value makes it slower.
    static constexpr float HANDLING_WOOD_SPEED = 0.3f;

    TrainCar(tf::GameObject* object, TrainVehicle* train);
    // Neighbouring wagons point at the wagon inside this car, so a copied or moved car would leave
    // those links at the old object.
    TrainCar(const TrainCar&) = delete;
    TrainCar& operator=(const TrainCar&) = delete;

    void SetData(tf::SplineComputer* spline, int index);
    void ClearData();
    // Where the car stands: at a loading station (and which), or at the unloading point.
    void UpdateStationStatus(const std::vector<float>& stationPositions, float roadLength);
    // True while the car is still loading and no log is in the air; false while logs fly and when
    // loading is over.
    bool HandleLoading(ILoadStation* stack, float speedMultiplier);
    bool HandleUnloading(float speedMultiplier);
    void StepFlights(float deltaTime);
    void ConnectToCar(TrainCar* next);

    void SetAdCar(BaseAdBoostInfo* info);
    void ClearAdInfo();
    void SetUnLoadingClear(std::function<void()> action);
    void RefreshLook(bool carSpeed);
    void ShowSpeedTrail(bool show);
    void PlayUnlockEffect();
    void PlayUpgradeEffect();

    tf::GameObject* CarObject() const { return carObject.get(); }
    Wagon& GetWagon() { return wagon; }
    BaseAdBoostInfo* AdInfo() const { return adInfo; }
    int WoodCount() const { return hold.woodCount; }
    int WoodAnimaotrCount() const { return hold.woodAnimaotrCount; }
    bool IsAtLoadingStation() const { return isAtLoadingStation; }
    bool IsAtUnloadingStation() const { return isAtUnloadingStation; }
    int StationIndex() const { return stationIndex; }
    float Distance() const { return wagon.placedDistance; }
    int CarIndex() const { return carIndex; }
    bool AllFlightsLanded() const { return hold.woodCount == hold.woodAnimaotrCount; }

  private:
    int Capacity() const;
    float GetCurHandlngSpeed() const;
    void LoadWoodFromStation(ILoadStation* stack);
    void UnloadWood();

    tf::Handle<tf::GameObject> carObject;
    Wagon wagon;
    tf::SplinePositioner* carPositioner = nullptr;
    TrainVehicle* trainVehicle = nullptr;
    int carIndex = 0;
    BaseAdBoostInfo* adInfo = nullptr;
    WoodHold hold;
    tf::GameObject* speedTrailEffect = nullptr;
    tf::ParticleSystem* upgradeEffect = nullptr;
    tf::ParticleSystem* unlockEffect = nullptr;
    // Taken from the NoAd model; SkinmeshProxy writes the chosen look onto it.
    tf::MeshRenderer* skinMesh = nullptr;
    tf::GameObject* objNoAdModle = nullptr;
    tf::GameObject* objYesAdModle = nullptr;
    bool isAtLoadingStation = false;
    bool isAtUnloadingStation = false;
    bool isHandling = false;
    tf::SplineComputer* spline = nullptr;
    int stationIndex = 0;
    // A fixed set, each reused once its log has landed; a log that finds none free goes aboard
    // without flying.
    std::array<LogFlight, 16> flights{};
};

}  // namespace game
