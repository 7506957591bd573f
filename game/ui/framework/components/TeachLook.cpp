/*
 * Points its object at the main camera's position again in each Update, and leaves it alone while
 * there is no such camera.
 */
#include "game/ui/framework/components/TeachLook.h"

#include "engine/camera/Camera.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"

namespace game {

void TeachLook::Update() {
    if (const tf::Camera* camera = tf::Camera::main()) {
        transform().LookAt(camera->transform().position());
    }
}

TF_REGISTER_COMPONENT(TeachLook)

}  // namespace game
