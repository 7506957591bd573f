#pragma once

#include "engine/scene/Handle.h"

namespace tf {
class GameObject;
}

namespace game {

// One world's tree-chopping mini-game spot under "MiniGame". A seam: the calls the world view
// makes, until the mini-game fills them in.
class MiniGameManager {
  public:
    explicit MiniGameManager(tf::GameObject* root) : root_(root) {}

    void SetData() {}
    void ClearData() {}
    tf::GameObject* Root() const { return root_.get(); }

  private:
    tf::Handle<tf::GameObject> root_;
};

}  // namespace game
