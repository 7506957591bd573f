#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/core/Singleton.h"
#include "game/data/RefEnums.h"
#include "game/world/unlock/SceneAnimator.h"

namespace tf {
class GameObject;
}

namespace game {

class PathManager;

// The lane-opening animators of the world views: one per world view, made from a pooled
// template the first time a world of its type needs one and reused afterwards. While one
// runs, the world cannot be switched. Also sets how soon the river's logs count as resting.
class SceneAnimatorManager : public Singleton<SceneAnimatorManager> {
  public:
    void Init() {}
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}

    SceneAnimator* CreateAnimator(tf::GameObject* parentGO, PathManager* pathManager,
                                  WorldType worldType);
    void ClearAnimator(SceneAnimator* animator);
    bool IsAnimatingScene() const;
    void PlayUnlockRoadAnimation(int lineId);
    void PlayUnlockNoAnim(int lineId);
    // 3 s once the tutorial is past its collect step, else 0.5 s (the first logs rest sooner).
    float RefreshWaterSpeed();
    float GetWaterMoveSpeed() const;
    SceneAnimator* Current() const { return sceneAnimator; }

    // The main window's world-switch buttons follow IsAnimatingScene; boot/ may fill the hook,
    // otherwise the world view manager's button refresh (wired to the HUD) is used.
    std::function<void()> onWorldButtonsChanged;
    void RefreshWorldButtons() const;

  private:
    std::map<WorldType, std::vector<std::unique_ptr<SceneAnimator>>> sceneAnimatorDic;
    SceneAnimator* sceneAnimator = nullptr;
};

}  // namespace game
