#pragma once

#include <string>

namespace game {

// An offer window's one choice: the rewarded-advertisement button, or, while the reward runs,
// the time it has left.
struct OfferShown {
    bool adButton = true;
    bool time = false;
    std::string timeText;

    static OfferShown For(bool running, float secondsLeft);
};

}  // namespace game
