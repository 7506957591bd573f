/*
 * Generates repeatable pseudo-random numbers with a PCG32 generator and shapes them into points on
 * or in a sphere or circle. Each draw advances state_, so equal seeds give equal results only for
 * the same order of calls.
 */
#include "engine/particles/ParticleRandom.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tf {

void ParticleRandom::Seed(std::uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the generator to reach its full period.
    inc_ = (Mix(seed, 0x5851F42D4C957F2DULL) << 1u) | 1u;
    NextU32();
    state_ += Mix(seed, 0);
    NextU32();
}

std::uint32_t ParticleRandom::NextU32() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a shift by 32, undefined when rot is 0, into a shift by 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float ParticleRandom::Value() {
    // 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(NextU32() >> 8u) * (1.0f / 16777216.0f);
}

glm::vec3 ParticleRandom::OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float phi = Value() * 2.0f * std::numbers::pi_v<float>;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

glm::vec3 ParticleRandom::InsideUnitSphere() {
    // The cube root spreads points evenly by volume: a draw of 0.125 lands at radius 0.5, which
    // encloses an eighth of the ball.
    return OnUnitSphere() * std::cbrt(Value());
}

glm::vec2 ParticleRandom::InsideUnitCircle() {
    const float phi = Value() * 2.0f * std::numbers::pi_v<float>;
    const float r = std::sqrt(Value());
    return {r * std::cos(phi), r * std::sin(phi)};
}

std::uint64_t ParticleRandom::Mix(std::uint64_t base, std::uint64_t stream) {
    // splitmix64 of the pair
    std::uint64_t z = base + 0x9E3779B97F4A7C15ULL * (stream + 1);
    z = (z ^ (z >> 30u)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27u)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31u);
}

}  // namespace tf
