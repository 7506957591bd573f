#pragma once

#include "game/ui/windows/floor/FloorUI.h"

namespace game {

// The gantry crane's panel: the double-income advertisement boost with its countdown.
class FloorAdUI : public FloorUI {
  public:
    explicit FloorAdUI(tf::GameObject* panel);
    void OnBtnAdClick();

  protected:
    void Apply() override;

  private:
    tf::Button* btnAD = nullptr;
    tf::GameObject* AddGO = nullptr;
    tf::GameObject* TimeGO = nullptr;
    tf::Text* txtADTime = nullptr;
    tf::GameObject* objFreeBtn = nullptr;
    tf::GameObject* objNoFreeBtn = nullptr;
    tf::GameObject* objNoClick = nullptr;
};

}  // namespace game
