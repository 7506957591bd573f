#pragma once

#include <functional>

#include "game/core/Singleton.h"

namespace game {

// The windows the tappable scene objects open. The world may not include the interface, so the
// start-up code hands these in; unset, a tap opens nothing.
class SceneWindowLinks : public Singleton<SceneWindowLinks> {
  public:
    std::function<void()> openOfficeWindow;
    std::function<void()> openHireMagicWindow;
    std::function<void()> openHireTruckWindow;
    std::function<void()> openRacingWindow;
    // The big tree of the chopping run, tapped while it is on offer.
    std::function<void()> openMiniGameWindow;
    std::function<void()> openSuctionWindow;
    // The supplies offer, with what its reward does.
    std::function<void(std::function<void()> adEvent)> openSuppliesWindow;
    std::function<int()> openWindowCount;
};

}  // namespace game
