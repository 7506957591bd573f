#pragma once

#include "game/ui/windows/floor/FloorUI.h"

namespace game {

// The fabrication machine's panel: arrows through the product looks earned so far.
class FloorSwitchUI : public FloorUI {
  public:
    explicit FloorSwitchUI(tf::GameObject* panel);
    void OnClickNextItem();
    void OnClickBackItem();

  protected:
    void Apply() override;

  private:
    tf::Button* btnNextItem = nullptr;
    tf::Button* btnBackItem = nullptr;
};

}  // namespace game
