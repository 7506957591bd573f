#pragma once

namespace game {

// The layers the vehicles' and the belt's content is spelled with: the trucks' bodies
// ("CarCollider"), which the trucks' obstacle probes look for, the recycle vans' bodies
// ("BackCar") and the belt's shut flap gates ("PassWall"; an open one is on the river's "Wall").
// Defined before any content loads.
class TransportLayers {
  public:
    static constexpr int CarCollider = 11;
    static constexpr int BackCar = 12;
    static constexpr int PassWall = 13;
    static void Define();
};

}  // namespace game
