/*
 * Turns the "end" animation event into hiding the object and running the queued callback.
 */
#include "game/world/stations/fabrication/EndAnimatorProxy.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"

namespace game {

void EndAnimatorProxy::OnEntAntorEvent() {
    gameObject().SetActive(false);
    if (endevent) {
        // Runs a copy, because the callback may clear endevent while it runs.
        auto run = endevent;
        run();
    }
}

void EndAnimatorProxy::OnAnimationEvent(std::string_view name) {
    if (name == "end") {
        OnEntAntorEvent();
    }
}

TF_REGISTER_COMPONENT(EndAnimatorProxy)

}  // namespace game
