#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The station build countdowns, by name ("Floor_Build_3"). They run on the wall clock, so a
// construction goes on while the game is closed.
class BuildCountdowns {
  public:
    static void Start(std::string_view key, std::int64_t seconds);
    static bool Has(std::string_view key);
    // Seconds left, never below 0; 0 for an unknown key.
    static std::int64_t Remaining(std::string_view key);
    // True for an unknown key and once the end has come (the countdown is then forgotten).
    static bool IsComplete(std::string_view key);
    static void Remove(std::string_view key);
};

}  // namespace game
