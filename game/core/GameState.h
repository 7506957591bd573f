#pragma once

#include <string>

namespace game {

// The game's top-level states; each has a window group of the same number.
enum class GameState : int { None = 0, Loading = 1, Main = 2, Battle = 3, GameOver = 4 };

// The value's name, or its number for a value outside the enum.
std::string EnumName(GameState state);

}  // namespace game
