/*
 * Defines the vehicle states with fixed 32-bit values and pairs each with its text for code that
 * reads EnumTraits.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/core/EnumTraits.h"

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

template <>
struct EnumTraits<VehicleState> {
    static constexpr std::string_view typeName = "VehicleState";
    // A new state needs a row here and a larger array size, plus a matching case in
    // VehicleStateName.
    static constexpr std::array<EnumEntry<VehicleState>, 6> values{{
        {VehicleState::None, "None"},
        {VehicleState::Idle, "Idle"},
        {VehicleState::Moving, "Moving"},
        {VehicleState::Loading, "Loading"},
        {VehicleState::WaitLoadingComplete, "WaitLoadingComplete"},
        {VehicleState::Unloading, "Unloading"},
    }};
};

}  // namespace game
