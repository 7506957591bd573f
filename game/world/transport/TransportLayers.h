#pragma once

namespace game {

// The layers the vehicles' content is spelled with: the trucks' bodies ("CarCollider"), which
// the trucks' obstacle probes look for, and the recycle vans' bodies ("BackCar"). Defined before
// any content loads.
class TransportLayers {
  public:
    static constexpr int CarCollider = 11;
    static constexpr int BackCar = 12;
    static void Define();
};

}  // namespace game
