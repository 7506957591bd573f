#include "game/world/river/RiverLayers.h"

#include "engine/scene/Layers.h"

namespace game {

void RiverLayers::Define() {
    tf::Layers::Define(WatetWood, "WatetWood");
    tf::Layers::Define(Wall, "Wall");
}

namespace {
// Content can be loaded before any manager starts (tools, scene runs, content tests).
[[maybe_unused]] const bool kDefined = [] {
    RiverLayers::Define();
    return true;
}();
}  // namespace

}  // namespace game
