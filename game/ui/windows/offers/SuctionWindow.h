#pragma once

#include <string_view>

#include "game/ui/windows/offers/SceneItemOfferWindow.h"

namespace game {

// The new-wood-line offer: two minutes of a pipe that sucks logs from the river straight to
// the storage house, for a rewarded advertisement.
class SuctionWindow : public SceneItemOfferWindow<SuctionWindow, ScenenAdType::NewLine> {
  public:
    static constexpr std::string_view kWindowName = "SuctionWindow";

  protected:
    bool IsRunning() const override;
    float Remaining() const override;
    AdType Placement() const override { return AdType::FreeNewExitednLine; }
    void StartReward() override;
};

}  // namespace game
