/*
 * Turns a mouse press on a scene object into a short scale dip and the release into the way back.
 * Update casts a ray from the pointer on button down, and pressed_ carries the press over to the
 * frame where the button goes up.
 */
#include "game/ui/framework/components/ObjClickEffectProxy.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiSystem.h"

namespace game {

void ObjClickEffectProxy::Update() {
    if (tf::Input::GetMouseButtonDown(0)) {
        const tf::Camera* camera = tf::Camera::main();
        tf::UiSystem* ui = tf::UiSystem::Current();
        // A press over the UI is not passed on to the object behind it; with no UI system that
        // test is skipped.
        if (camera == nullptr || (ui != nullptr && ui->IsPointerOverGameObject())) {
            return;
        }
        const tf::Ray ray = camera->ScreenPointToRay(tf::Input::mousePosition());
        tf::RaycastHit hit;
        if (tf::Physics::Raycast(ray.origin, ray.direction, hit) &&
            hit.gameObject() == &gameObject()) {
            OnPress();
        }
    } else if (pressed_ && tf::Input::GetMouseButtonUp(0)) {
        OnRelease();
    }
}

void ObjClickEffectProxy::OnPress() {
    pressed_ = true;
    tf::DOScale(transform(), ScaleMul, 0.1f);
}

void ObjClickEffectProxy::OnRelease() {
    pressed_ = false;
    tf::KillTweens(&gameObject());
    tf::DOScale(transform(), 1.0f, 0.1f);
}

TF_REGISTER_COMPONENT(ObjClickEffectProxy,
                      [](auto& t) { t.Field("ScaleMul", &ObjClickEffectProxy::ScaleMul); })

}  // namespace game
