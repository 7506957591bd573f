#pragma once

#include "engine/ui/LayoutGroup.h"

namespace game {

// A vertical layout that only stacks its children's y (their sizes and x stay as authored);
// with a flag off, that axis is laid out like a standard vertical layout.
class FreeVerticalLayoutGroup : public tf::VerticalLayoutGroup {
  public:
    bool UnlockVertical = true;
    bool UnlockHorizontal = true;
    void Arrange() override;
};

}  // namespace game
