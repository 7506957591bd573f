/*
 * Numbers the run's four states and pairs each with its spelled name, for code that handles enums
 * through EnumTraits.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/core/EnumTraits.h"

namespace game {

// The tree-chopping run: idle, the 3 s countdown, chopping, over.
enum class MiniGameState : int { NoPlayMiniGame = 0, DownTime = 1, PlayGame = 2, EndGame = 3 };

template <>
struct EnumTraits<MiniGameState> {
    static constexpr std::string_view typeName = "MiniGameState";
    // A new state needs an entry here and a larger count than 4.
    static constexpr std::array<EnumEntry<MiniGameState>, 4> values{{
        {MiniGameState::NoPlayMiniGame, "NoPlayMiniGame"},
        {MiniGameState::DownTime, "DownTime"},
        {MiniGameState::PlayGame, "PlayGame"},
        {MiniGameState::EndGame, "EndGame"},
    }};
};

}  // namespace game
