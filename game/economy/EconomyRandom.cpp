#include "game/economy/EconomyRandom.h"

#include <random>

namespace game {

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(5489u);
    return generator;
}
}  // namespace

int EconomyRandom::RangeWithMax(int min, int max) {
    if (max < min) {
        return min;
    }
    return std::uniform_int_distribution<int>(min, max)(Generator());
}

void EconomyRandom::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

}  // namespace game
