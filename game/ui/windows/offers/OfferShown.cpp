/*
 * Turns the running flag into either the button or the countdown; timeText stays empty while
 * nothing runs.
 */
#include "game/ui/windows/offers/OfferShown.h"

#include "game/core/ToolMgr.h"

namespace game {

OfferShown OfferShown::For(bool running, float secondsLeft) {
    OfferShown shown;
    shown.adButton = !running;
    shown.time = running;
    if (running) {
        shown.timeText = ToolMgr::Instance().GetTimeDesc(secondsLeft, true);
    }
    return shown;
}

}  // namespace game
