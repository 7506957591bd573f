#pragma once

#include <string_view>

#include "game/ui/framework/BaseWindowWrapper.h"

namespace tf {
class Button;
}

namespace game {

// Asks once whether the player would rate the game: yes opens the platform's rating dialog.
class RateWindow : public BaseWindowWrapper<RateWindow> {
  public:
    static constexpr std::string_view kWindowName = "RateWindow";

    tf::Button* btnYes = nullptr;
    tf::Button* btnNo = nullptr;

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

  private:
    void OnYesClick();
    void OnNoClick();
};

}  // namespace game
