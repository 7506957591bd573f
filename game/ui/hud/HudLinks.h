#pragma once

#include <functional>

#include "game/core/Singleton.h"

namespace game {

class FloorInfo;

// What only the world knows and the main screen asks: whether the world is switching, whether
// a station's label is in view. game/boot/HudWiring.cpp fills these; unset, the HUD assumes
// no switch and every station in view.
class HudLinks : public Singleton<HudLinks> {
  public:
    std::function<bool()> isSwitchSceneAtor;
    std::function<bool(const FloorInfo&)> isFloorOnScreen;
};

}  // namespace game
