#pragma once

#include <string_view>

#include "game/ui/framework/MsgTipWindowBase.h"

namespace game {

// The same message tip under its own name, used by the advertisement service and the shop.
class QuillMsgTipWindow : public MsgTipWindowBase<QuillMsgTipWindow> {
  public:
    static constexpr std::string_view kWindowName = "QuillMsgTipWindow";

    // Says that no advertisement is ready to be shown.
    static void ShowNoAdTip() { ShowTip("No Ad Ready!"); }
};

}  // namespace game
