/*
 * Turns its object a little in each Update, scaling speed by the frame time so the spin does not
 * depend on frame rate.
 */
#include "game/ui/framework/components/RotateProxy.h"

#include "engine/core/Time.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"

namespace game {

void RotateProxy::Update() {
    transform().SetLocalEulerAngles(transform().localEulerAngles() + speed * tf::Time::deltaTime());
}

TF_REGISTER_COMPONENT(RotateProxy, [](auto& t) { t.Field("speed", &RotateProxy::speed); })

}  // namespace game
