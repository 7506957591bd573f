/*
 * Passes presses and releases to the callbacks a window has set, and drops them while none are
 * set.
 */
#include "game/ui/windows/minigame/ChopTapArea.h"

#include "engine/prefab/ComponentBuilder.h"

namespace game {

TF_REGISTER_COMPONENT(ChopTapArea)

void ChopTapArea::OnPointerDown(tf::PointerEventData&) {
    if (onDown) {
        onDown();
    }
}

void ChopTapArea::OnPointerUp(tf::PointerEventData&) {
    if (onUp) {
        onUp();
    }
}

}  // namespace game
