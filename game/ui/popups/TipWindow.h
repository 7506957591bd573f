#pragma once

#include <functional>
#include <string_view>

#include "game/ui/framework/BaseWindowWrapper.h"

namespace tf {
class Button;
class Text;
}  // namespace tf

namespace game {

// A message with one labelled button that runs the caller's action (the locked station sends
// the player to the station to unlock first). Closing it any other way runs nothing.
class TipWindow : public BaseWindowWrapper<TipWindow> {
  public:
    static constexpr std::string_view kWindowName = "TipWindow";

    tf::Button* btnOK = nullptr;
    tf::Text* txtDesc = nullptr;
    tf::Text* txtButtn = nullptr;
    std::function<void()> callback;

    static void ShowTip(std::string_view tip, std::string_view btnText,
                        std::function<void()> callback);

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnOKClick();
    void OnCloseClick();
};

}  // namespace game
