#pragma once

namespace game {

// The layers the river's content is spelled with: the logs ("WatetWood") and the lane walls
// ("Wall"). Defined before any content loads, and again whenever the wood manager starts.
class RiverLayers {
  public:
    static constexpr int WatetWood = 8;
    static constexpr int Wall = 9;
    static void Define();
};

}  // namespace game
