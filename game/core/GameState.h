#pragma once

#include <array>
#include <string_view>

#include "game/core/EnumTraits.h"

namespace game {

// The game's top-level states; each has a window group of the same number.
enum class GameState : int { None = 0, Loading = 1, Main = 2, Battle = 3, GameOver = 4 };

template <>
struct EnumTraits<GameState> {
    static constexpr std::string_view typeName = "GameState";
    static constexpr std::array<EnumEntry<GameState>, 5> values{{
        {GameState::None, "None"},
        {GameState::Loading, "Loading"},
        {GameState::Main, "Main"},
        {GameState::Battle, "Battle"},
        {GameState::GameOver, "GameOver"},
    }};
};

}  // namespace game
