/*
 * Declares the state and the loading steps that concrete vehicles build on. A subclass must supply
 * Update, Move and GetStationPosition, and can drive the protected helpers from its Update.
 * SetData opens a run and ClearData closes it; in between, progress along the road, the hold and
 * the current station decide what happens next.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/world/stations/SceneClickProxy.h"
#include "game/world/transport/IMovable.h"
#include "game/world/transport/LogFlight.h"
#include "game/world/transport/VehicleState.h"
#include "game/world/transport/WoodHold.h"

namespace tf {
class ParticleSystem;
class SplineComputer;
}  // namespace tf

namespace game {

class ILoadStation;
class SceneClickProxy;
class WorldInfo;
struct TransportLinks;

// The shared state machine of the trucks and the train: loading at the crane piles, unloading
// at the road's end into the stack yard, and the click boost.
class BaseTransportVehicle : public IMovable {
  public:
    // The speed SetData restores at the start of each run.
    static constexpr float BASE_MOVE_SPEED = 40.0f;
    static constexpr float MAX_ACCELERATION = 3.0f;
    static constexpr float CLICK_ACCELERATION_TIME = 0.5f;
    // The base value from which GetCurHandlngSpeed derives the wait between two logs.
    static constexpr float HANDLING_SPEED = 0.3f;
    // Default flight time of a loaded log, in seconds.
    static constexpr float HANDLING_WOOD_SPEED = 0.2f;
    // How much higher than the straight line a loaded log flies at its midpoint.
    static constexpr float LOAD_FLIGHT_HEIGHT = 15.0f;

    // links is kept as a reference, so the object passed in must outlive the vehicle.
    BaseTransportVehicle(tf::GameObject* item, int id, const TransportLinks& links);
    virtual ~BaseTransportVehicle() = default;
    BaseTransportVehicle(const BaseTransportVehicle&) = delete;
    BaseTransportVehicle& operator=(const BaseTransportVehicle&) = delete;

    bool IsMoving() const override { return isMoving; }
    virtual void InitData();
    virtual void SetData(WorldInfo* info, tf::SplineComputer* road);
    virtual void ClearData();
    virtual void Update(float speedMultiplier) = 0;
    virtual void SetState(bool active);
    void SetPath(tf::SplineComputer* path) override;
    void Move(float speed, float speedMultiplier) override = 0;
    virtual void SetMoveSpeed(float speed) { moveSpeed = speed; }
    virtual void HandleLoading(float speedMultiplier);
    virtual tf::Transform* GetLookTR();
    virtual bool IsObstacleAhead() { return false; }
    // Must use the same scale as currentProgress, since IsAtLoadingStation subtracts one from the
    // other.
    virtual float GetStationPosition(int index) const = 0;
    virtual void UpdateCurrentStation(bool isAddIndex);
    virtual void Accelerate();
    virtual void PlayUpgradeEffect();
    virtual void PlayUnlockEffect();
    virtual void RefreshHand();

    // Runs `action` once the last log on board is unloaded, or at once when empty.
    void SetUnLoadingClear(std::function<void()> action);
    int Capacity() const;

    tf::GameObject* ItemGO() const { return itemGO_.get(); }
    int Id() const { return id; }
    bool IsActive() const { return isActive; }
    bool IsAdVehicle() const { return isAdVehicle; }
    VehicleState State() const { return state; }
    int WoodCount() const { return hold.woodCount; }
    float CurrentProgress() const { return currentProgress; }
    float RoadLength() const { return roadLength; }
    float AccelerationMultiplier() const { return accelerationMultiplier; }
    ILoadStation* CurrentStation() const { return currentStation; }
    int CurrentStationIndex() const { return currentStationIndex; }
    int FlightsInAir() const;

  protected:
    void UpdateAcceleration();
    float GetCurHandlngSpeed() const;
    void HandleUnloading(float speedMultiplier);
    void LoadWoodFromStation();
    void UnloadWood();
    void StepLoadFlights();
    // Runs for each log that arrives, whether its flight ended or it was landed at once without
    // one. An override has to set the next state, or a vehicle in WaitLoadingComplete is not
    // released by the landing.
    virtual void OnLoadFlightLanded();
    void ChangeState(VehicleState next) { state = next; }
    bool IsAtLoadingStation() const;
    bool IsAtUnloadingStation() const;
    static void PlayEffect(tf::ParticleSystem* effect);

    const TransportLinks& links;
    tf::Handle<tf::GameObject> itemGO_;
    int id = 0;
    bool isAdVehicle = false;
    bool isActive = false;
    // These raw pointers lead to objects below the item. InitData fills them, they are null where
    // the content has no such child, and they must not be used once the item is destroyed.
    tf::GameObject* UI_Hand = nullptr;
    tf::GameObject* headObject = nullptr;
    tf::GameObject* bodyObject = nullptr;
    tf::GameObject* speedTrailEffect = nullptr;
    tf::ParticleSystem* upgradeEffect = nullptr;
    tf::ParticleSystem* unlockEffect = nullptr;
    tf::Handle<SceneClickProxy> clickProxy;
    // Set by SetData and null again after ClearData.
    WorldInfo* battleInfo = nullptr;
    tf::SplineComputer* currentPath = nullptr;
    // Updated only by SetPath, so a road whose shape changes has to be set again.
    float roadLength = 0.0f;
    float moveSpeed = BASE_MOVE_SPEED;
    // Distance travelled along the road, measured against roadLength and the station positions.
    float currentProgress = 0.0f;
    float accelerationMultiplier = 1.0f;
    // Seconds of click boost left; it can end slightly below zero.
    float accelerationTimer = 0.0f;
    bool isMoving = false;
    WoodHold hold;
    // Null until UpdateCurrentStation fetches it and after ClearData; loading treats null as an
    // empty station.
    ILoadStation* currentStation = nullptr;
    int currentStationIndex = 0;
    VehicleState state = VehicleState::None;
    // Distance to either side of a stop that still counts as being there.
    float tolerance = 10.0f;
    float loadFlightTime = HANDLING_WOOD_SPEED;
    // Reusable flight entries, sized once in the constructor; an inactive entry is free for the
    // next log.
    std::vector<LogFlight> loadFlights;
};

}  // namespace game
