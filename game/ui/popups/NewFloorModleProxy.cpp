/*
 * Replays a model's pose by restarting its animator and handing it the registered state number.
 */
#include "game/ui/popups/NewFloorModleProxy.h"

#include "engine/animation/Animator.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"

namespace game {

void NewFloorModleProxy::Awake() {
    ator = gameObject().GetComponent<tf::Animator>();
}

void NewFloorModleProxy::Refresh() {
    // Looks again in case Awake has not run yet or found no animator.
    if (ator == nullptr) {
        ator = gameObject().GetComponent<tf::Animator>();
    }
    if (ator != nullptr) {
        // Restart first, so the number reaches the fresh controller.
        ator->Rebind();
        ator->SetInteger("State", state);
    }
}

TF_REGISTER_COMPONENT(NewFloorModleProxy,
                      [](auto& t) { t.Field("state", &NewFloorModleProxy::state); })

}  // namespace game
