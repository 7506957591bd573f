#pragma once

#include "game/world/aditem/SeceneItemBass.h"

namespace game {

// The car-speed item beside the road: a tap opens its offer (two minutes of triple-speed
// vehicles for a rewarded advertisement).
class CarSpeedUpView : public SeceneItemBass {
  public:
    void ClickEvent() override;
};

}  // namespace game
