/*
 * Turns the log model paths given by the content into object handles when the component wakes.
 */
#include "game/world/stations/lumberyard/LumberyardsItemProxy.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"

namespace game {

void LumberyardsItemProxy::Awake() {
    if (objTimberPaths.empty()) {
        return;
    }
    // Clearing first keeps a repeated Awake from adding the same models twice.
    objTimbers.clear();
    for (const std::string& path : objTimberPaths) {
        objTimbers.emplace_back(gameObject().Find(path));
    }
}

}  // namespace game

TF_REGISTER_COMPONENT_NAMED(game::LumberyardsItemProxy, "LumberyardsItemProxy", [](auto& t) {
    // The content key "objTimbers" fills the path list, not the handle list of that name, which
    // Awake builds from it.
    t.Field("atorNpc", &game::LumberyardsItemProxy::atorNpc)
        .Field("attackFx", &game::LumberyardsItemProxy::attackFx)
        .Field("objTimbers", &game::LumberyardsItemProxy::objTimberPaths);
})
