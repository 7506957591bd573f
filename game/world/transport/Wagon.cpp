/*
 * Places a chain of cars along a closed spline: one call walks the back links, takes each car's
 * offset off the distance and sets that car's positioner. Bind must come first, since a car
 * without an object or positioner ends the walk.
 */
#include "game/world/transport/Wagon.h"

#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplinePositioner.h"

namespace game {

void Wagon::Bind(tf::GameObject* object, tf::SplinePositioner* positioner) {
    object_ = object;
    splinePositioner = positioner;
    TotalLength = -1.0f;
    Invalidate();
}

void Wagon::UpdateOffset(float progress) {
    for (Wagon* w = this; w != nullptr; w = w->back) {
        tf::GameObject* go = w->object_.get();
        if (go == nullptr || !go->activeSelf() || w->splinePositioner == nullptr) {
            return;
        }
        if (progress == w->lastProgrss) {
            return;
        }
        w->lastProgrss = progress;
        tf::SplineComputer* spline = w->splinePositioner->spline();
        // Measured once after each Bind; a negative length means not measured yet.
        if (w->TotalLength < 0.0f && spline != nullptr) {
            w->TotalLength = spline->CalculateLength();
        }
        // The unwrapped distance goes on to the next car: on a length of 100, progress 3 and
        // offset 5 give -2, placed at 98, while the car behind receives -2.
        progress -= w->offset;
        // Cars standing behind the road's start wrap round to its end: the road is closed, so
        // the chain keeps its order.
        float placed = progress;
        if (w->TotalLength > 0.0f) {
            while (placed < 0.0f) {
                placed += w->TotalLength;
            }
            while (placed > w->TotalLength) {
                placed -= w->TotalLength;
            }
        }
        w->placedDistance = placed;
        w->splinePositioner->SetDistance(placed);
    }
}

}  // namespace game
