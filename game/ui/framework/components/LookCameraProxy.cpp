/*
 * Copies the main camera's angles once per enable; later camera turns are not followed, and
 * without a camera the rotation stays.
 */
#include "game/ui/framework/components/LookCameraProxy.h"

#include "engine/camera/Camera.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"

namespace game {

void LookCameraProxy::OnEnable() {
    if (const tf::Camera* camera = tf::Camera::main()) {
        transform().SetEulerAngles(camera->transform().eulerAngles());
    }
}

TF_REGISTER_COMPONENT(LookCameraProxy)

}  // namespace game
