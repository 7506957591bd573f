#pragma once

#include <memory>
#include <vector>

#include "game/core/Singleton.h"
#include "game/world/unlock/SceneAnimator.h"

namespace game {

// The unlock animations of every world view. This is the seam the world view drives; the
// unlock animations' own behaviour fills it in.
class SceneAnimatorManager : public Singleton<SceneAnimatorManager> {
  public:
    void Init() {}
    SceneAnimator* CreateAnimator(tf::GameObject* root, PathManager* paths, WorldType worldType);
    void ClearAnimator(SceneAnimator* animator);
    void RefreshWaterSpeed() {}
    void PlayUnlockNoAnim(int) {}
    void PlayUnlockRoadAnimation(int) {}
    bool IsAnimatingScene() const { return false; }

  private:
    std::vector<std::unique_ptr<SceneAnimator>> animators_;
};

}  // namespace game
