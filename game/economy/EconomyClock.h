#pragma once

#include <cstdint>

namespace game {

// "Now" for the economy's wall-clock rules (boost ends, offline absence, build countdowns):
// whole seconds since 1970-01-01 UTC from the time service (tests put a fake clock in).
class EconomyClock {
  public:
    static std::int64_t Now();
};

}  // namespace game
