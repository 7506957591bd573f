#pragma once

#include <vector>

#include "game/core/MsgValue.h"

namespace tf {
class Button;
class GameObject;
class Image;
}  // namespace tf

namespace game {

class CEOInfo;

// The side panel of hired managers: one portrait button per manager of level 1 or more, and the
// panel's own button that opens the managers window.
class CEOPanelProxy {
  public:
    void Bind(tf::GameObject* panel);
    void SetData();
    void ClearData();
    void RefreshList();
    void ShowPanelButton(bool show);
    int Count() const { return ceoCount < 0 ? 0 : ceoCount; }

  private:
    struct CEOPanelBtnView {
        tf::GameObject* go = nullptr;
        tf::Image* icon = nullptr;
        tf::Button* button = nullptr;
        CEOInfo* info = nullptr;  // the hired manager the button shows
    };
    void OnCEOUpgrade(MsgArgs);
    CEOPanelBtnView& View(std::size_t i);

    tf::GameObject* panel = nullptr;
    tf::Button* btnCEO = nullptr;
    tf::GameObject* ceoBtnPrefab = nullptr;
    std::vector<CEOPanelBtnView> views;
    int ceoCount = -1;
};

}  // namespace game
