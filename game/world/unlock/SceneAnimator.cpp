/*
 * Holds what the world animators share: a handle to the scenery, a world id and the flag that says
 * an animation runs. Changing the flag does not refresh the buttons, so subclasses call
 * RefreshWorldButtons themselves afterwards.
 */
#include "game/world/unlock/SceneAnimator.h"

#include "engine/scene/GameObject.h"
#include "game/world/unlock/SceneAnimatorManager.h"

namespace game {

SceneAnimator::SceneAnimator(tf::GameObject* itemGO, int worldId)
    : ItemGO_(itemGO), worldId_(worldId) {}

SceneAnimator::~SceneAnimator() = default;

void SceneAnimator::ResetParent(tf::GameObject* parent) {
    tf::GameObject* go = ItemGO_.get();
    if (go == nullptr) {
        return;
    }
    go->SetParent(parent, false);
    go->transform().SetLocalPosition(glm::vec3(0.0f));
    go->transform().SetLocalScale(glm::vec3(1.0f));
    // The quaternion constructor takes w first, so this is the identity rotation.
    go->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void SceneAnimator::SetAnimating(bool animating) {
    isAnimatingScene_ = animating;
}

void SceneAnimator::RefreshWorldButtons() const {
    SceneAnimatorManager::Instance().RefreshWorldButtons();
}

}  // namespace game
