#pragma once

#include <string_view>

#include "game/ui/framework/MsgTipWindowBase.h"

namespace game {

// The short message tip of the game ("Not much diamonds").
class MsgTipWindow : public MsgTipWindowBase<MsgTipWindow> {
  public:
    static constexpr std::string_view kWindowName = "MsgTipWindow";
};

}  // namespace game
