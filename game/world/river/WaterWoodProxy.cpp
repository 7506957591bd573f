/*
 * Forwards the engine's trigger and collision callbacks to handlers that can be set from outside;
 * a contact is dropped while no handler is set.
 */
#include "game/world/river/WaterWoodProxy.h"

#include "engine/prefab/ComponentBuilder.h"

namespace game {

void WaterWoodProxy::OnTriggerEnter(const tf::Collider& other) {
    if (TriggerEnterEvent) {
        TriggerEnterEvent(other);
    }
}

void WaterWoodProxy::OnCollisionEnter(const tf::Collision& collision) {
    if (ColliderEnterEvent) {
        ColliderEnterEvent(collision);
    }
}

}  // namespace game

TF_REGISTER_COMPONENT_NAMED(game::WaterWoodProxy, "WaterWoodProxy")
