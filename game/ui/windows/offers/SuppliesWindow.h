#pragma once

#include <functional>
#include <string_view>

#include "game/ui/framework/BaseWindowWrapper.h"

namespace tf {
class Button;
}

namespace game {

// The fly wood box's offer: a rewarded advertisement drops 150 logs into the river. The box
// hands in what the reward does (AdEvent) before it opens the window.
class SuppliesWindow : public BaseWindowWrapper<SuppliesWindow> {
  public:
    static constexpr std::string_view kWindowName = "SuppliesWindow";

    std::function<void()> AdEvent;

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnClickAd();

    tf::Button* btnBtnAD = nullptr;
    tf::Button* btnClose = nullptr;
};

}  // namespace game
