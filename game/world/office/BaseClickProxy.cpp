/*
 * Gives scene objects one shared tap path. Awake hooks a SceneClickProxy to the virtual
 * OnClickEvent, which checks the tap, plays sound and pulse, then calls the derived class's
 * OpenTargetWindow. A derived Awake has to call this one, or the hook is not set.
 */
#include "game/world/office/BaseClickProxy.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/ToolMgr.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/TutorialMgr.h"
#include "game/world/WorldLinks.h"
#include "game/world/stations/SceneClickProxy.h"

namespace game {

void BaseClickProxy::Awake() {
    clickObject = gameObject().Find("UI_Hand");
    SceneClickProxy* detector = gameObject().GetComponent<SceneClickProxy>();
    if (detector == nullptr) {
        detector = gameObject().AddComponent<SceneClickProxy>();
    }
    sceneClickProxy = detector;
    // The callback holds a bare this, so OnDestroy clears it in case the detector outlives this
    // component.
    detector->OnClickEvent = [this] { OnClickEvent(); };
}

void BaseClickProxy::OnDestroy() {
    if (SceneClickProxy* detector = sceneClickProxy.get()) {
        detector->OnClickEvent = nullptr;
    }
}

void BaseClickProxy::OnClickEvent() {
    if (ToolMgr::IsPointerOverUI() || !CanOpenWindow()) {
        return;
    }
    WorldLinks::Instance().playSound("SFX_UI_Button_Click_Open_1");
    PlayClickAnimator();
    OpenTargetWindow();
    if (tf::GameObject* hand = clickObject.get()) {
        hand->SetActive(false);
    }
}

bool BaseClickProxy::CanOpenWindow() const {
    const auto& tutorial = TutorialMgr::Instance();
    // All three conditions must hold; with floor 1 as the current unlock floor the tap is ignored,
    // with floor 2 it passes.
    return tutorial.IsExceedTutorial(TutorialType::UnlockCar) &&
           !tutorial.IsEqualsTutorial(TutorialType::LookAtWoodCar) &&
           FloorMgr::Instance().GetCurrentUnlockFloor() > 1;
}

void BaseClickProxy::PlayClickAnimator() {
    tf::Transform& t = gameObject().transform();
    // Stops a pulse still running from an earlier tap, which is found through the target set
    // below; otherwise two sequences would fight over the scale.
    tf::KillTweens(&gameObject());
    tf::Tween sequence = tf::DOSequence();
    sequence.Append(tf::DOScale(t, 0.9f, 0.1f).SetEase(tf::Ease::Linear));
    sequence.Append(tf::DOScale(t, 1.1f, 0.1f).SetEase(tf::Ease::Linear));
    sequence.Append(tf::DOScale(t, 1.0f, 0.1f).SetEase(tf::Ease::Linear));
    tf::Transform* target = &t;
    sequence.SetTarget(&gameObject()).OnComplete([target] {
        target->SetLocalScale(glm::vec3(1.0f));
    });
}

}  // namespace game
