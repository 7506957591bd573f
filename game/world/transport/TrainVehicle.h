/*
 * Declares a train whose cars are owned in one place and listed in several. A car in use sits in
 * the bought or the ad list, and an ad car is also found by its ad index; a cleared car moves to
 * the waiting list. The private steps change these lists and the links between wagons together, so
 * new code should go through them and not edit a list alone.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/world/transport/BaseTransportVehicle.h"
#include "game/world/transport/TrainCar.h"
#include "game/world/transport/TrainHead.h"

namespace game {

class BaseAdBoostInfo;

// The train of a train world: an engine, one car per bought vehicle and up to three ad cars
// behind them, all on the closed road. It stops as a whole while any car loads or unloads.
class TrainVehicle : public BaseTransportVehicle {
  public:
    TrainVehicle(tf::GameObject* head, int id, const TransportLinks& links);
    ~TrainVehicle() override;

    void InitData() override {}
    void SetData(WorldInfo* info, tf::SplineComputer* road) override;
    void ClearData() override;
    void Update(float speedMultiplier) override;
    void Move(float speed, float speedMultiplier) override;
    tf::Transform* GetLookTR() override;
    bool IsObstacleAhead() override;
    float GetStationPosition(int index) const override;
    // Left empty because each car works out its own station in TryStartHandling, and
    // UpdateTrainCars sets or clears currentStation.
    void UpdateCurrentStation(bool) override {}
    void Accelerate() override;
    void PlayUpgradeEffect() override;
    void PlayUnlockEffect() override;
    void RefreshHand() override {}

    int GetTrainCarCount() const { return static_cast<int>(NormalTrainCars.size()); }
    int GetAdCarCount() const { return static_cast<int>(AdTrainCars.size()); }
    // Depends on the engine being shown and not just built: after ClearData the TrainHead still
    // exists, but its object is inactive and this is false.
    bool HasHead() const {
        return trainHead != nullptr && trainHead->HeadObject() != nullptr &&
               trainHead->HeadObject()->activeSelf();
    }
    void AddNewHead();
    TrainCar* AddNewCar();
    TrainCar* SetLastCarAsAdCar(BaseAdBoostInfo* info);
    bool RemoveAdCar(int adIndex);
    void SetTrainUnLoadingClear(int adIndex, std::function<void()> action);
    void ChangeMoveState(VehicleState next);
    void RefreshExitendSkin();
    VehicleState GetState() const { return state; }
    bool IsAdCar(const TrainCar* car) const;
    TrainCar* ActionCar() const { return actionCar; }

    // Cars front to back: the bought ones, then the ad cars.
    const std::vector<TrainCar*>& NormalCars() const { return NormalTrainCars; }
    const std::vector<TrainCar*>& AdCars() const { return AdTrainCars; }
    TrainHead* Head() const { return trainHead.get(); }

    const TransportLinks& Links() const { return links; }
    WorldInfo* Info() const { return battleInfo; }
    float FrameTime() const;

  private:
    bool InitializeTrainHead();
    TrainCar* CreateNormalTrainCar();
    TrainCar* TakeCar(int index);
    void RebuildTrainConnections();
    void UpdateTrainCars(float speedMultiplier);
    bool TryStartHandling(TrainCar* car, float speedMultiplier);
    void RefreshChain();

    std::unique_ptr<TrainHead> trainHead;
    // The sole owner of the cars; the lists, the map and actionCar below only borrow them.
    std::vector<std::unique_ptr<TrainCar>> ownedCars;
    std::vector<TrainCar*> WaitTrainCars;
    std::vector<TrainCar*> NormalTrainCars;
    std::vector<TrainCar*> AdTrainCars;
    std::map<int, TrainCar*> adBoostDic;
    std::vector<float> stationPositions;
    // The car the train is standing still for, or null while no car loads or unloads.
    TrainCar* actionCar = nullptr;
};

}  // namespace game
