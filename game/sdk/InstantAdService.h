#pragma once

#include "game/sdk/AdService.h"

namespace game {

// Every advertisement succeeds at once (`--ads instant`, tests and scripted runs).
class InstantAdService : public AdService {
  public:
    bool IsRewardedReady() const override { return true; }
    bool IsInterstitialReady() const override { return true; }
    void ShowRewarded(std::string_view, Callback onSuccess, Callback) override {
        if (onSuccess) {
            onSuccess();
        }
    }
    void ShowInterstitial() override { RaiseInterstitialClosed(); }
};

}  // namespace game
