/*
 * Hands out an animator for a world view and forwards unlock calls to the one handed out last.
 * CreateAnimator looks for hidden scenery of the wanted world type before it builds a new animator
 * from the pool, so ClearAnimator is what makes one reusable. The unlock calls do nothing while no
 * animator is current.
 */
#include "game/world/unlock/SceneAnimatorManager.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "game/core/ObjectPool.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/WorldMgr.h"
#include "game/world/river/WoodManager.h"
#include "game/world/unlock/TrainWorldAnimator.h"
#include "game/world/unlock/TruckWorldAnimator.h"
#include "game/world/view/WorldViewMgr.h"

namespace game {

SceneAnimator* SceneAnimatorManager::CreateAnimator(tf::GameObject* parentGO,
                                                    PathManager* pathManager, WorldType worldType) {
    // Cleared first, so a failed pool request below leaves no current animator.
    sceneAnimator = nullptr;
    auto& list = sceneAnimatorDic[worldType];
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        tf::GameObject* go = (*it)->ItemGO();
        // Inactive scenery marks an animator as free: SetData switches the object on and ClearData
        // switches it off.
        if (go != nullptr && !go->activeSelf()) {
            (*it)->ResetParent(parentGO);
            (*it)->SetData(pathManager);
            sceneAnimator = it->get();
            return sceneAnimator;
        }
    }
    const int id = WorldMgr::Instance().GetLoopWorldId();
    tf::GameObject* go =
        ObjectPool::Instance().Get("Building", fmt::format("WaterAnim_{}", id), parentGO, true);
    if (go == nullptr) {
        return nullptr;
    }
    go->transform().SetLocalScale(glm::vec3(1.0f));
    if (worldType == WorldType::Train) {
        list.push_back(std::make_unique<TrainWorldAnimator>(go, id));
    } else {
        list.push_back(std::make_unique<TruckWorldAnimator>(go, id));
    }
    // The list owns the animator. This raw pointer survives growth of the vector, because only the
    // unique_ptr moves, not the object behind it.
    sceneAnimator = list.back().get();
    sceneAnimator->ResetParent(parentGO);
    sceneAnimator->SetData(pathManager);
    return sceneAnimator;
}

void SceneAnimatorManager::ClearAnimator(SceneAnimator* animator) {
    if (animator != nullptr) {
        animator->ClearData();
    }
}

bool SceneAnimatorManager::IsAnimatingScene() const {
    return sceneAnimator != nullptr && sceneAnimator->IsAnimatingScene();
}

void SceneAnimatorManager::PlayUnlockRoadAnimation(int lineId) {
    if (sceneAnimator != nullptr) {
        sceneAnimator->PlayUnlockAnimation(lineId);
    }
}

void SceneAnimatorManager::PlayUnlockNoAnim(int lineId) {
    if (sceneAnimator != nullptr) {
        sceneAnimator->PlayUnlockNoAnim(lineId);
    }
}

void SceneAnimatorManager::RefreshWorldButtons() const {
    if (onWorldButtonsChanged) {
        onWorldButtonsChanged();
    } else if (WorldViewMgr::Exists() && WorldViewMgr::Instance().refreshWorldButtons) {
        WorldViewMgr::Instance().refreshWorldButtons();
    }
}

float SceneAnimatorManager::GetWaterMoveSpeed() const {
    // The step itself does not count as past: while ClickCollectButton is the current step the
    // second test fails and the speed stays 0.5.
    const bool past = TutorialMgr::Instance().IsExceedTutorial(TutorialType::ClickCollectButton) &&
                      !TutorialMgr::Instance().IsEqualsTutorial(TutorialType::ClickCollectButton);
    return past ? 3.0f : 0.5f;
}

float SceneAnimatorManager::RefreshWaterSpeed() {
    const float speed = GetWaterMoveSpeed();
    WoodManager::Instance().UpdateWoodSpeed(speed);
    return speed;
}

}  // namespace game
