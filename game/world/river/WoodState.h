#pragma once

#include <cstdint>

namespace game {

// Where a floating log is in its life: free, resting (or held), floating, lifted, processed.
enum class WoodState : std::int32_t {
    None = 0,
    Idle = 1,
    InWater = 2,
    InTransit = 3,
    Processing = 4
};

const char* WoodStateName(WoodState state);

}  // namespace game
