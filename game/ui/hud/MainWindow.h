#pragma once

#include <string_view>

#include "game/ui/framework/BaseWindowWrapper.h"

namespace game {

// The HUD window opened when play starts. Its layout "ui/Win_MainWindow" comes with the HUD; until
// then opening it logs that the layout is missing and play goes on.
class MainWindow : public BaseWindowWrapper<MainWindow> {
  public:
    static constexpr std::string_view kWindowName = "MainWindow";

    bool CanCloseByBack() override { return false; }
};

}  // namespace game
