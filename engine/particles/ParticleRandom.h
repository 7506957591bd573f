#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace tf {

// A small PCG32 generator of our own, so an effect's pattern is the same on every platform and
// every run with the same seed (the standard distributions differ between libraries).
class ParticleRandom {
  public:
    explicit ParticleRandom(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint32_t NextU32();
    // Uniform in [0, 1).
    float Value();
    float Range(float a, float b) { return a + (b - a) * Value(); }
    glm::vec3 OnUnitSphere();
    glm::vec3 InsideUnitSphere();
    glm::vec2 InsideUnitCircle();

    // Mixes a base seed with a stream number into a well-spread seed.
    static std::uint64_t Mix(std::uint64_t base, std::uint64_t stream);

  private:
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 1;
};

}  // namespace tf
