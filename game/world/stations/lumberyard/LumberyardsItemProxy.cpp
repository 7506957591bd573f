#include "game/world/stations/lumberyard/LumberyardsItemProxy.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"

TF_REGISTER_COMPONENT(game::LumberyardsItemProxy, [](auto& t) {
    t.Field("atorNpc", &game::LumberyardsItemProxy::atorNpc)
        .Field("attackFx", &game::LumberyardsItemProxy::attackFx)
        .Field("objTimbers", &game::LumberyardsItemProxy::objTimbers);
})
