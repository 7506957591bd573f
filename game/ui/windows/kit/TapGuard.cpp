/*
 * Lets a tap through and notes its time; refused taps leave that time alone, so constant tapping
 * still passes one now and then.
 */
#include "game/ui/windows/kit/TapGuard.h"

#include "engine/core/Time.h"

namespace game {

bool TapGuard::Allow() {
    const double now = tf::Time::unscaledTime();
    if (last_ >= 0.0 && now - last_ < kWindow) {
        return false;
    }
    last_ = now;
    return true;
}

}  // namespace game
