#pragma once

#include <cstdint>

namespace game {

// What a delivery vehicle is doing.
enum class VehicleState : std::int32_t {
    None = 0,
    Idle = 1,
    Moving = 2,
    Loading = 3,
    WaitLoadingComplete = 4,
    Unloading = 5,
};

const char* VehicleStateName(VehicleState state);

}  // namespace game
