#pragma once

#include <string_view>

#include "game/core/MsgValue.h"
#include "game/ui/windows/offers/TimedOfferWindow.h"

namespace game {

// The car-speed offer: two minutes of triple-speed vehicles for a rewarded advertisement.
class RacingWindow : public TimedOfferWindow<RacingWindow> {
  public:
    static constexpr std::string_view kWindowName = "RacingWindow";

    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

  protected:
    bool IsRunning() const override;
    float Remaining() const override;
    AdType Placement() const override { return AdType::FreeCarSpeed; }
    void StartReward() override;

  private:
    void OnRefSceneTime(MsgArgs args);
};

}  // namespace game
