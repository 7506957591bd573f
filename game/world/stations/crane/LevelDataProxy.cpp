/*
 * Gathers the carried-log models below a crane model into handles and switches them on or off
 * together, skipping handles that no longer resolve.
 */
#include "game/world/stations/crane/LevelDataProxy.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/world/stations/crane/CatchWoodProxy.h"

namespace game {

void LevelDataProxy::Collect() {
    std::vector<CatchWoodProxy*> found;
    gameObject().GetComponentsInChildren(found, true);
    // Replaces the old list, so collecting again adds no duplicates.
    traWoods.assign(found.begin(), found.end());
}

void LevelDataProxy::ShowWoods(bool show) {
    for (const auto& wood : traWoods) {
        if (CatchWoodProxy* w = wood.get()) {
            w->gameObject().SetActive(show);
        }
    }
}

}  // namespace game

TF_REGISTER_COMPONENT_NAMED(game::LevelDataProxy, "LevelDataProxy")
