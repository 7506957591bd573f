#pragma once

namespace game {

class RefSpin;

// One segment of the spin wheel and its prize.
class SpinInfo {
  public:
    explicit SpinInfo(const RefSpin& row) : refSpin(&row) {}
    double GetRewardValue() const;
    void GetReward() const;

    const RefSpin* refSpin = nullptr;
};

}  // namespace game
