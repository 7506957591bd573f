#pragma once

#include "game/core/MsgValue.h"

namespace game::boot {

// The speed boost plays every tween (vehicles, cranes, flying coins) at the world speed: on
// SpeedBoostOpen the tweens' global time scale becomes WorldMgr's current boost speed (2 while
// the boost runs, 1 after). The economy only says that the boost started or ended.
class WorldSpeedTweens {
  public:
    // Listens from now on; the first listener of the message, so the tweens are at the new
    // speed before any view hears of it.
    void Listen();
    void Stop();

  private:
    void OnSpeedBoostOpen(MsgArgs args);
};

}  // namespace game::boot
