#include "game/boot/PartWiring.h"

#include "game/boot/GameStateMgr.h"
#include "game/effects/EffectLinks.h"

namespace game::boot {

void WireParts() {
    EffectLinks::Reset();
}

void UnwireParts() {
    if (GameStateMgr::Exists()) {
        GameStateMgr::Instance().SetWindows(nullptr);
    }
    EffectLinks::Reset();
}

}  // namespace game::boot
