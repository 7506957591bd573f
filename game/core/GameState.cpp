/*
 * Turns a GameState into its name, or into its decimal number when it matches no enumerator, so a
 * state of 7 gives "7".
 */
#include "game/core/GameState.h"

namespace game {

std::string EnumName(GameState state) {
    switch (state) {
        case GameState::None:
            return "None";
        case GameState::Loading:
            return "Loading";
        case GameState::Main:
            return "Main";
        case GameState::Battle:
            return "Battle";
        case GameState::GameOver:
            return "GameOver";
    }
    return std::to_string(static_cast<int>(state));
}

}  // namespace game
