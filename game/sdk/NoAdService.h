#pragma once

#include "game/sdk/AdService.h"

namespace game {

// No advertisement is ever ready (`--ads none`): rewarded requests fail at once and
// interstitials close without showing.
class NoAdService : public AdService {
  public:
    bool IsRewardedReady() const override { return false; }
    bool IsInterstitialReady() const override { return false; }
    void ShowRewarded(std::string_view, Callback, Callback onFailure) override {
        if (onFailure) {
            onFailure();
        }
    }
    void ShowInterstitial() override { RaiseInterstitialClosed(); }
};

}  // namespace game
