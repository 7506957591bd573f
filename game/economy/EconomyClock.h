#pragma once

#include <cstdint>

namespace game {

// "Now" for the economy's wall-clock rules (boost ends, offline absence, build countdowns):
// whole seconds since 1970-01-01 UTC from the game's clock.
class EconomyClock {
  public:
    static std::int64_t Now();
    // Tests and scripted runs move time by hand; nullptr returns to the real clock.
    static void SetSource(std::int64_t (*source)());
};

}  // namespace game
