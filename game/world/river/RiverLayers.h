#pragma once

namespace game {

// The layers the river's content is spelled with: the logs ("WatetWood"), the lane walls
// ("Wall") and the stations' tap boxes ("Station"). Defined before any content loads, and again
// whenever the wood manager starts.
class RiverLayers {
  public:
    static constexpr int WatetWood = 8;
    static constexpr int Wall = 9;
    // The stations' tap boxes: hit by taps, passed through by the logs.
    static constexpr int Station = 10;
    static void Define();
    // Logs and the stations' tap boxes never meet (a crane's tap box spans its lanes).
    static void SetCollisions();
};

}  // namespace game
