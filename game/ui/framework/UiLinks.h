#pragma once

#include <functional>

namespace game {

// What the interface needs from the parts above it (the tutorial), handed in by the boot
// wiring; the defaults do nothing.
struct UiLinks {
    // Whether the tutorial has come as far as the workshop step, from which confirming a new
    // station shows an interstitial advertisement.
    static inline std::function<bool()> tutorialAtWorkshopStep;
    // Ends the tutorial (the settings window's developer shortcut).
    static inline std::function<void()> endTutorial;

    static void Reset() {
        tutorialAtWorkshopStep = nullptr;
        endTutorial = nullptr;
    }
};

}  // namespace game
