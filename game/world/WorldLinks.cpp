/*
 * Sets every link back to its default.
 */
#include "game/world/WorldLinks.h"

#include "game/world/stations/IFloorPanel.h"

namespace game {

// These values repeat the member initialisers, so change both together. A link set to nullptr
// cannot be called until it is wired.
void WorldLinks::Reset() {
    openWindowCount = [] { return 0; };
    openBuildWindow = nullptr;
    showTip = nullptr;
    playSound = [](std::string_view) {};
    isMiniGamePlaying = [] { return false; };
    createFloorPanel = nullptr;
    spawnEffect = [](std::string_view, tf::GameObject*) {};
}

}  // namespace game
