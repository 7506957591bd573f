#pragma once

#include <string_view>

#include "game/ui/framework/BaseWindowWrapper.h"

namespace game {

// The window of a game state no screen of this game enters yet; without its layout, opening it
// logs that the layout is missing and play goes on.
class GameOverWindow : public BaseWindowWrapper<GameOverWindow> {
  public:
    static constexpr std::string_view kWindowName = "GameOverWindow";
};

}  // namespace game
