#pragma once

#include <string_view>

#include "game/core/MsgValue.h"
#include "game/ui/windows/offers/TimedOfferWindow.h"

namespace game {

// The new-wood-line offer: two minutes of a pipe that sucks logs from the river straight to
// the storage house, for a rewarded advertisement.
class SuctionWindow : public TimedOfferWindow<SuctionWindow> {
  public:
    static constexpr std::string_view kWindowName = "SuctionWindow";

    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

  protected:
    bool IsRunning() const override;
    float Remaining() const override;
    AdType Placement() const override { return AdType::FreeNewExitednLine; }
    void StartReward() override;

  private:
    void OnRefSceneTime(MsgArgs args);
};

}  // namespace game
