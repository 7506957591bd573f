#include "game/world/river/RiverLayers.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layers.h"

namespace game {

void RiverLayers::Define() {
    tf::Layers::Define(WatetWood, "WatetWood");
    tf::Layers::Define(Wall, "Wall");
    tf::Layers::Define(Station, "Station");
}

void RiverLayers::SetCollisions() {
    if (tf::Engine* engine = tf::Engine::Current()) {
        engine->physics().layerMatrix().IgnoreLayerCollision(WatetWood, Station);
    }
}

namespace {
// Content can be loaded before any manager starts (tools, scene runs, content tests).
[[maybe_unused]] const bool kDefined = [] {
    RiverLayers::Define();
    return true;
}();
}  // namespace

}  // namespace game
