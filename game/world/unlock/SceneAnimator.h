#pragma once

#include "game/data/RefEnums.h"

namespace tf {
class GameObject;
}

namespace game {

class PathManager;

// One world's unlock animator (roads dug, boats mining the lanes). A seam until the unlock
// animations fill it in.
class SceneAnimator {
  public:
    SceneAnimator(tf::GameObject* root, PathManager* paths, WorldType worldType)
        : root_(root), paths_(paths), worldType_(worldType) {}
    virtual ~SceneAnimator() = default;

  private:
    tf::GameObject* root_;
    PathManager* paths_;
    WorldType worldType_;
};

}  // namespace game
