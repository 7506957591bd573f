#pragma once

#include <functional>

namespace game {

// The windows the tappable scene objects open. The world may not include the interface, so the
// start-up code hands these in; unset, a tap opens nothing.
struct SceneWindowLinks {
    static inline std::function<void()> openOfficeWindow;
    static inline std::function<void()> openHireMagicWindow;
    static inline std::function<void()> openHireTruckWindow;
    static inline std::function<void()> openRacingWindow;
    static inline std::function<void()> openSuctionWindow;
    // The supplies offer, with what its reward does.
    static inline std::function<void(std::function<void()> adEvent)> openSuppliesWindow;
    static inline std::function<int()> openWindowCount;

    static void Reset() {
        openOfficeWindow = nullptr;
        openHireMagicWindow = nullptr;
        openHireTruckWindow = nullptr;
        openRacingWindow = nullptr;
        openSuctionWindow = nullptr;
        openSuppliesWindow = nullptr;
        openWindowCount = nullptr;
    }
};

}  // namespace game
