#pragma once

#include "engine/scene/Handle.h"

namespace tf {
class GameObject;
}

namespace game {

// The scene ad items of one world under "AdItemRoot" (car speed-up, new wood line, flying wood
// box). A seam: the calls the world view makes, until the scene ad items fill them in.
class ADItemManager {
  public:
    explicit ADItemManager(tf::GameObject* root) : root_(root) {}

    void CreactCarSpeedUp() {}
    void CloseCarSpeed() {}
    void CreactWoodNewLine() {}
    void CloseWoodNewLine() {}
    void CreactFlyWoodBox() {}
    void CloseFlyWoodBox() {}

  private:
    tf::Handle<tf::GameObject> root_;
};

}  // namespace game
