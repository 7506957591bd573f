#pragma once

#include "engine/scene/Handle.h"

namespace tf {
class GameObject;
}

namespace game {

class PathManager;

// One world's lane-opening scenery and its animation. Made from the pooled template
// "Building/WaterAnim_<loop world>", kept, and reused by later worlds of the same type.
class SceneAnimator {
  public:
    SceneAnimator(tf::GameObject* itemGO, int worldId);
    virtual ~SceneAnimator();
    SceneAnimator(const SceneAnimator&) = delete;
    SceneAnimator& operator=(const SceneAnimator&) = delete;

    virtual void SetData(PathManager* pathManager) = 0;
    virtual void ClearData() = 0;
    virtual void PlayUnlockAnimation(int lineID) = 0;
    virtual void PlayUnlockNoAnim(int lineID) = 0;

    // Puts the scenery under the world's root: local position 0, scale 1, no rotation.
    void ResetParent(tf::GameObject* parent);
    bool IsAnimatingScene() const { return isAnimatingScene_; }
    tf::GameObject* ItemGO() const { return ItemGO_.get(); }
    int WorldID() const { return worldId_; }

  protected:
    void SetAnimating(bool animating);
    void RefreshWorldButtons() const;

    tf::Handle<tf::GameObject> ItemGO_;
    int worldId_ = 1;
    bool isAnimatingScene_ = false;
};

}  // namespace game
