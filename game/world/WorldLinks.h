#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "game/core/Singleton.h"

namespace tf {
class GameObject;
}

namespace game {

class FloorInfo;
class FloorView;
class IFloorPanel;

// What the world needs from parts it must not include (the windows, sound, the mini-game, the
// effects). Boot wires each link to its part; the defaults let the world run on its own (no
// windows open, nothing played, no panels). A fresh game (or test) starts from the defaults.
class WorldLinks : public Singleton<WorldLinks> {
  public:
    std::function<int()> openWindowCount = [] { return 0; };
    // Opens the station build window for the floor being built.
    std::function<void(FloorInfo*)> openBuildWindow;
    // The tip popup with one button; `onButton` runs when it is pressed.
    std::function<void(std::string_view text, std::string_view button,
                       std::function<void()> onButton)>
        showTip;
    // Plays a sound effect by its clip name.
    std::function<void(std::string_view clip)> playSound = [](std::string_view) {};
    std::function<bool()> isMiniGamePlaying = [] { return false; };
    // The floor panel of a station, anchored at its "Item/FloorUI" object; none by default.
    std::function<std::unique_ptr<IFloorPanel>(FloorView&, tf::GameObject*)> createFloorPanel;
    // Spawns a pooled particle effect by its name under `parent`.
    std::function<void(std::string_view effect, tf::GameObject* parent)> spawnEffect =
        [](std::string_view, tf::GameObject*) {};
};

}  // namespace game
