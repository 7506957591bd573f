#include "game/world/transport/TransportLayers.h"

#include "engine/scene/Layers.h"

namespace game {

void TransportLayers::Define() {
    tf::Layers::Define(CarCollider, "CarCollider");
    tf::Layers::Define(BackCar, "BackCar");
    tf::Layers::Define(PassWall, "PassWall");
}

namespace {
// Content can be loaded before any manager starts (tools, scene runs, content tests).
[[maybe_unused]] const bool kDefined = [] {
    TransportLayers::Define();
    return true;
}();
}  // namespace

}  // namespace game
