/*
 * Defines the station states and lists their names for EnumTraits.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/core/EnumTraits.h"

namespace game {

// A station's life: locked, under construction, working.
enum class FloorState : int { None = 0, Lock = 1, Build = 2, Unlock = 3 };

template <>
struct EnumTraits<FloorState> {
    static constexpr std::string_view typeName = "FloorState";
    // A new state needs an entry here and in kNames in FloorState.cpp, with both array sizes
    // raised.
    static constexpr std::array<EnumEntry<FloorState>, 4> values{{
        {FloorState::None, "None"},
        {FloorState::Lock, "Lock"},
        {FloorState::Build, "Build"},
        {FloorState::Unlock, "Unlock"},
    }};
};

}  // namespace game
