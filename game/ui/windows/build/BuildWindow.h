#pragma once

#include <string_view>

#include "game/ui/framework/BaseWindowWrapper.h"

namespace tf {
class Button;
class Image;
class Text;
}  // namespace tf

namespace game {

class FloorInfo;

// A station under construction: its picture and name, the time left with a bar, and two ways
// to finish at once: a rewarded advertisement or the diamond price. Refreshed once a second;
// it closes itself when the build is over.
class BuildWindow : public BaseWindowWrapper<BuildWindow> {
  public:
    static constexpr std::string_view kWindowName = "BuildWindow";

    // Opens the window for a station being built (its construction sign was tapped).
    static void OpenWindow(FloorInfo* build);

    FloorInfo* build = nullptr;
    tf::Button* btnClose = nullptr;
    tf::Button* btnAd = nullptr;
    tf::Button* btnDiamond = nullptr;
    tf::Image* imgIcon = nullptr;
    tf::Image* imgFill = nullptr;
    tf::Text* txtName = nullptr;
    tf::Text* txtTime = nullptr;
    tf::Text* txtPrice = nullptr;
    float refreshTimer = 0.0f;

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;
    void Refresh();

    void OnAdClick();
    void OnDiamondClick();
};

}  // namespace game
