#include "game/world/stations/lumberyard/ManAnimatorProxy.h"

#include "engine/prefab/ComponentBuilder.h"

namespace game {

void ManAnimatorProxy::PlayOneEvent() {
    if (oneEvent) {
        oneEvent();
    }
}

void ManAnimatorProxy::PlayTwoEvent() {
    if (twoEvent) {
        twoEvent();
    }
}

void ManAnimatorProxy::OnAnimationEvent(std::string_view name) {
    if (name == "one" || name == "PlayOneEvent") {
        PlayOneEvent();
    } else if (name == "two" || name == "PlayTwoEvent") {
        PlayTwoEvent();
    }
}

}  // namespace game

// The stack yard's porter content names it with its namespace.
TF_REGISTER_COMPONENT(game::ManAnimatorProxy)
