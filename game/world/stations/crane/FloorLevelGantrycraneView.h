#pragma once

#include "game/world/stations/FloorLevelView.h"

namespace game {

// One level model of a crane with its two robot variants: "NoAD" normally, "YesAD" (gold,
// two logs at a time) while the station's advertisement boost runs.
class FloorLevelGantrycraneView : public FloorLevelView {
  public:
    FloorLevelGantrycraneView(tf::GameObject* model, int level, FloorView* owner);

    void SetAdState(bool isShowAd) override;
    tf::GameObject* GetUseObj() const override;

  private:
    tf::Handle<tf::GameObject> normalRobot;
    tf::Handle<tf::GameObject> adRobot;
    tf::Handle<tf::GameObject> UseRobot;
};

}  // namespace game
