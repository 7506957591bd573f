#pragma once

#include "engine/scene/GameObject.h"

namespace tf {
class Animator;
}

namespace game {

class WorldInfo;

// The magician hired through an advertisement: shows while hired and casts at the yard.
class Magician {
  public:
    explicit Magician(tf::GameObject* item);
    void SetData(WorldInfo* info);
    void Refresh();
    void SetCasting(bool casting);
    bool IsHired() const;
    bool IsShown() const { return itemGo != nullptr && itemGo->activeSelf(); }

  private:
    tf::GameObject* itemGo = nullptr;
    WorldInfo* worldInfo = nullptr;
    tf::Animator* atorMagician = nullptr;
    tf::GameObject* objFx = nullptr;
};

}  // namespace game
