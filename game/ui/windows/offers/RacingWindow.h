#pragma once

#include <string_view>

#include "game/ui/windows/offers/SceneItemOfferWindow.h"

namespace game {

// The car-speed offer: two minutes of triple-speed vehicles for a rewarded advertisement.
class RacingWindow : public SceneItemOfferWindow<RacingWindow, ScenenAdType::CarSpeed> {
  public:
    static constexpr std::string_view kWindowName = "RacingWindow";

  protected:
    bool IsRunning() const override;
    float Remaining() const override;
    AdType Placement() const override { return AdType::FreeCarSpeed; }
    void StartReward() override;
};

}  // namespace game
