#include "game/world/unlock/SceneAnimatorManager.h"

#include <algorithm>

namespace game {

SceneAnimator* SceneAnimatorManager::CreateAnimator(tf::GameObject* root, PathManager* paths,
                                                    WorldType worldType) {
    animators_.push_back(std::make_unique<SceneAnimator>(root, paths, worldType));
    return animators_.back().get();
}

void SceneAnimatorManager::ClearAnimator(SceneAnimator* animator) {
    std::erase_if(animators_, [animator](const auto& a) { return a.get() == animator; });
}

}  // namespace game
