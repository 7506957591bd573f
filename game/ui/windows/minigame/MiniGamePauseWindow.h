#pragma once

#include <string_view>

#include "game/ui/framework/BaseWindowWrapper.h"

namespace tf {
class Button;
}

namespace game {

// The run's pause: the clock stands while it is open; exit ends the run and pays what was
// chopped.
class MiniGamePauseWindow : public BaseWindowWrapper<MiniGamePauseWindow> {
  public:
    static constexpr std::string_view kWindowName = "MiniGamePauseWindow";

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnClose() override;

    void OnContinue();
    void OnExit();

  private:
    tf::Button* btnContinue = nullptr;
    tf::Button* btnExit = nullptr;
};

}  // namespace game
