#pragma once

#include <cstdint>

namespace game {

// The draws the economy makes (which manager a hire yields, spin results), from the game's one
// seedable generator.
class EconomyRandom {
  public:
    // min <= r <= max; min when max < min.
    static int RangeWithMax(int min, int max);
};

}  // namespace game
