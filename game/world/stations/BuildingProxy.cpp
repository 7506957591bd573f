/*
 * Registers BuildingProxy with the component builder and exposes its two enums as named fields.
 */
#include "game/world/stations/BuildingProxy.h"

#include "engine/prefab/ComponentBuilder.h"

TF_REGISTER_COMPONENT_NAMED(game::BuildingProxy, "BuildingProxy", [](auto& t) {
    t.Field("BuildingType", &game::BuildingProxy::BuildingType)
        .Field("FloorType", &game::BuildingProxy::FloorType);
})
