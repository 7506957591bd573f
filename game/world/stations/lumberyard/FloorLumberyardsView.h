#pragma once

#include "game/economy/TutorialMgr.h"
#include "game/world/stations/FloorView.h"

namespace game {

// A logging yard. Its lumberjacks and trees come with the yards' own work; until then an
// unlocked yard shows the model of its level.
class FloorLumberyardsView : public FloorView {
  public:
    FloorLumberyardsView(tf::GameObject* item, FloorChildType type) : FloorView(item, type) {}

    bool IsTutorialExceed() const override {
        return TutorialMgr::Instance().IsExceedTutorial(TutorialType::UnlockLumberyards);
    }
    TutorialType GetTutorialType() const override { return TutorialType::UnlockLumberyards; }
    void SetData(FloorInfo* info) override;
};

}  // namespace game
