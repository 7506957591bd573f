/*
 * Makes the log marker component known to the engine by name.
 */
#include "game/world/stations/crane/CatchWoodProxy.h"

#include "engine/prefab/ComponentBuilder.h"

TF_REGISTER_COMPONENT_NAMED(game::CatchWoodProxy, "CatchWoodProxy")
