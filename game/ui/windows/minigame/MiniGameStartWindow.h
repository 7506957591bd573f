#pragma once

#include <string_view>

#include "game/ui/framework/BaseWindowWrapper.h"

namespace tf {
class Button;
}

namespace game {

// The big tree's offer: start the run now, or close and keep the tree on offer.
class MiniGameStartWindow : public BaseWindowWrapper<MiniGameStartWindow> {
  public:
    static constexpr std::string_view kWindowName = "MiniGameStartWindow";

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    void OnStart();

  private:
    tf::Button* btnStart = nullptr;
    tf::Button* btnClose = nullptr;
    bool started_ = false;
};

}  // namespace game
