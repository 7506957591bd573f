#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace tf {
class SplinePositioner;
}

namespace game {

// One link of the train's chain: places its piece `offset` road units behind the piece in
// front and hands the rest of the distance on to the piece behind.
class Wagon {
  public:
    void Bind(tf::GameObject* object, tf::SplinePositioner* positioner);
    // Places this piece at `progress` and every piece behind it at its offset further back.
    void UpdateOffset(float progress);
    // Forget the last distance so the next UpdateOffset places the chain again.
    void Invalidate() { lastProgrss = 9999.0f; }

    bool isEngine = false;
    tf::SplinePositioner* splinePositioner = nullptr;
    Wagon* front = nullptr;
    Wagon* back = nullptr;
    float offset = 0.0f;
    float TotalLength = -1.0f;
    float lastProgrss = 9999.0f;

    // The road distance this piece was last placed at (wrapped onto the closed road).
    float placedDistance = 0.0f;

  private:
    tf::Handle<tf::GameObject> object_;
};

}  // namespace game
