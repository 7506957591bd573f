#pragma once

#include <cstdint>

namespace game {

// The draws the economy makes (which manager a hire yields, spin results), from one generator
// that a run can seed for repeatable results.
class EconomyRandom {
  public:
    // min <= r <= max; min when max < min.
    static int RangeWithMax(int min, int max);
    static void Seed(std::uint32_t seed);
};

}  // namespace game
