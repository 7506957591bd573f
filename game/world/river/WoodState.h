#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/core/EnumTraits.h"

namespace game {

// Where a floating log is in its life: free, resting (or held), floating, lifted, processed.
enum class WoodState : std::int32_t {
    None = 0,
    Idle = 1,
    InWater = 2,
    InTransit = 3,
    Processing = 4
};

template <>
struct EnumTraits<WoodState> {
    static constexpr std::string_view typeName = "WoodState";
    static constexpr std::array<EnumEntry<WoodState>, 5> values{{
        {WoodState::None, "None"},
        {WoodState::Idle, "Idle"},
        {WoodState::InWater, "InWater"},
        {WoodState::InTransit, "InTransit"},
        {WoodState::Processing, "Processing"},
    }};
};

}  // namespace game
