#pragma once

#include <vector>

#include "game/core/MsgValue.h"

namespace tf {
class Button;
class GameObject;
class Image;
}  // namespace tf

namespace game {

class TipInfo;

// The side panel of tip buttons: a gift or a guide offered by the tips timer, one button each,
// gone once tapped.
class TipPanelProxy {
  public:
    void Bind(tf::GameObject* panel);
    void SetData();
    void ClearData();
    int Count() const;

  private:
    struct TipBtnView {
        tf::GameObject* go = nullptr;
        tf::Image* icon = nullptr;
        tf::Button* button = nullptr;
        TipInfo* info = nullptr;
    };
    void OnShowTip(MsgArgs args);
    void OnCloseMiniGameTip(MsgArgs);
    void OnNewWorld(MsgArgs);
    void Hide(TipBtnView& view);
    void Resize();
    TipBtnView& FreeView();
    TipBtnView& MakeView();

    tf::GameObject* panel = nullptr;
    tf::GameObject* tipBtnPrefab = nullptr;
    std::vector<TipBtnView> views;
    int shownCount = -1;
};

}  // namespace game
