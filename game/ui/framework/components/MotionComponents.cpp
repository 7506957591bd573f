/*
 * Small components that move, scale or turn their own object. Two act once when enabled: the
 * pop-in starts a tween sequence, and the camera-facing one copies the camera's rotation. The
 * click effect, the spinner and the camera watcher work in Update, and none of them shares state
 * with another. Where there is no main camera, the parts that need one are skipped.
 */
#include "game/ui/framework/components/MotionComponents.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiSystem.h"

namespace game {

// With the default fields the object stays at 0 for 1.2 s, reaches 1.2 at 1.7 s and settles at 1
// at 2.2 s.
void ScaleProxy::OnEnable() {
    tween_.Kill(false);
    tf::Transform& t = transform();
    t.SetLocalScale(glm::vec3(0.0f));
    tween_ = tf::DOSequence()
                 .AppendInterval(delayTime)
                 .Append(tf::DOScale(t, scale, Time * 0.5f))
                 .Append(tf::DOScale(t, 1.0f, Time * 0.5f))
                 .SetTarget(&gameObject());
}

void ObjClickEffectProxy::Update() {
    if (tf::Input::GetMouseButtonDown(0)) {
        const tf::Camera* camera = tf::Camera::main();
        tf::UiSystem* ui = tf::UiSystem::Current();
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
        // No ray is cast here, so a press ends even when the pointer has slid off the object.
        OnRelease();
    }
}

void ObjClickEffectProxy::OnPress() {
    pressed_ = true;
    tf::DOScale(transform(), ScaleMul, 0.1f);
}

void ObjClickEffectProxy::OnRelease() {
    pressed_ = false;
    // The dip may still be running, so it is killed before the tween back starts; in the other
    // order that one would be killed as well.
    tf::KillTweens(&gameObject());
    tf::DOScale(transform(), 1.0f, 0.1f);
}

void RotateProxy::Update() {
    // A speed of 90 on one axis and a frame of 0.02 s add 1.8 degrees.
    transform().SetLocalEulerAngles(transform().localEulerAngles() + speed * tf::Time::deltaTime());
}

void LookCameraProxy::OnEnable() {
    if (const tf::Camera* camera = tf::Camera::main()) {
        transform().SetEulerAngles(camera->transform().eulerAngles());
    }
}

void TeachLook::Update() {
    if (const tf::Camera* camera = tf::Camera::main()) {
        transform().LookAt(camera->transform().position());
    }
}

// World-space canvases of this engine always draw and take pointers through the main camera,
// so there is no canvas camera to fill in; the component stays so that content can say it.
void SetSceneDefCamear::OnEnable() {}

TF_REGISTER_COMPONENT(ScaleProxy, [](auto& t) {
    t.Field("scale", &ScaleProxy::scale)
        .Field("delayTime", &ScaleProxy::delayTime)
        .Field("Time", &ScaleProxy::Time);
})
TF_REGISTER_COMPONENT(ObjClickEffectProxy,
                      [](auto& t) { t.Field("ScaleMul", &ObjClickEffectProxy::ScaleMul); })
TF_REGISTER_COMPONENT(RotateProxy, [](auto& t) { t.Field("speed", &RotateProxy::speed); })
TF_REGISTER_COMPONENT(LookCameraProxy)
TF_REGISTER_COMPONENT(TeachLook)
TF_REGISTER_COMPONENT(SetSceneDefCamear)

}  // namespace game
