#pragma once

#include <string>

namespace game {

class WorldInfo;

// One ad vehicle slot of a world: a rewarded advertisement hires an extra vehicle for seven
// minutes. Not saved: hired vehicles leave when the game closes.
class BaseAdBoostInfo {
  public:
    static constexpr int AddADTime = 420;

    BaseAdBoostInfo(int index, WorldInfo* world);
    void AddAdTime();
    void ClearBoost();
    bool IsAdBoost() const { return adTime > 0.0f; }
    float GetAdTime() const { return adTime; }
    void Update(float deltaTime);
    int Index() const { return index; }
    const std::string& IconName() const { return iconName; }

  private:
    int index = 0;
    float adTime = 0.0f;
    float cutDownTime = 0.0f;
    WorldInfo* battleInfo = nullptr;
    std::string iconName;
};

}  // namespace game
