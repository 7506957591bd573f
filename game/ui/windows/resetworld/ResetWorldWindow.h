#pragma once

#include <string_view>

#include "game/ui/framework/BaseWindowWrapper.h"

namespace tf {
class Button;
}

namespace game {

// The congratulation shown when the last world is complete and the business starts again from
// the first world.
class ResetWorldWindow : public BaseWindowWrapper<ResetWorldWindow> {
  public:
    static constexpr std::string_view kWindowName = "ResetWorldWindow";

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    tf::Button* btnOK = nullptr;
};

}  // namespace game
