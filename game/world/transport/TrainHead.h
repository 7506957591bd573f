#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/world/transport/Wagon.h"

namespace tf {
class SplineComputer;
class SplinePositioner;
}  // namespace tf

namespace game {

class TrainCar;

// The train's engine: the front of the chain, at the train's own road distance.
class TrainHead {
  public:
    explicit TrainHead(tf::GameObject* head);
    void SetData(tf::SplineComputer* spline);
    void ClearData();
    void UpdatePosition(float progress);
    void ConnectToCar(TrainCar* next);
    void RefreshLook(bool carSpeed);

    tf::GameObject* HeadObject() const { return headObject.get(); }
    Wagon& GetWagon() { return wagon; }

  private:
    tf::Handle<tf::GameObject> headObject;
    tf::SplinePositioner* headPositioner = nullptr;
    Wagon wagon;
    tf::GameObject* objNoAdModle = nullptr;
    tf::GameObject* objYesAdModle = nullptr;
};

}  // namespace game
