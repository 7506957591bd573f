#pragma once

namespace tf {
class SplineComputer;
}

namespace game {

// Something that drives along a road: the delivery vehicles and the recycle vehicles.
class IMovable {
  public:
    virtual ~IMovable() = default;
    virtual void SetPath(tf::SplineComputer* path) = 0;
    virtual void Move(float speed, float speedMultiplier) = 0;
    virtual bool IsMoving() const = 0;
};

}  // namespace game
