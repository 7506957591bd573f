#pragma once

#include <string_view>

#include "game/core/MsgValue.h"
#include "game/ui/windows/offers/TimedOfferWindow.h"

namespace game {

// The magician's offer: three minutes of a second porter for a rewarded advertisement.
class HireMagicWindow : public TimedOfferWindow<HireMagicWindow> {
  public:
    static constexpr std::string_view kWindowName = "HireMagicWindow";

    void InitMsg() override;
    void ClearMsg() override;

  protected:
    bool IsRunning() const override;
    float Remaining() const override;
    AdType Placement() const override { return AdType::FreeMagic; }
    void StartReward() override;

  private:
    void OnRefreshMagicAD(MsgArgs);
};

}  // namespace game
