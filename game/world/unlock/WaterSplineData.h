#pragma once

#include <vector>

#include "engine/scene/Handle.h"

namespace tf {
class GameObject;
class RibbonRenderer;
}  // namespace tf

namespace game {

// The water of one lane: its bands in order (0 the creek, 1 the lane down to the crane), each
// drawn between a clip start and end so the water can run in.
class WaterSplineData {
  public:
    explicit WaterSplineData(tf::GameObject* itemGO);

    void SetSplineState(bool show);
    // Every band drawn whole.
    void SetSplineRange();
    tf::RibbonRenderer* Segment(int index) const;
    tf::GameObject* ItemGO() const { return ItemGO_.get(); }
    static void SetRange(tf::RibbonRenderer* band, float from, float to);

  private:
    tf::Handle<tf::GameObject> ItemGO_;
    std::vector<tf::Handle<tf::RibbonRenderer>> splineMeshList;
};

}  // namespace game
