#pragma once

#include <string>

#include "game/sdk/AdService.h"

namespace game {

// The desktop stand-in for real advertisements (`--ads overlay`): an in-game advertisement
// screen with a short countdown. Closing it after the countdown is a completed view; closing
// it earlier cancels a rewarded one. The screen itself reads this state.
class OverlayAdService : public AdService {
  public:
    static constexpr float kCountdownSeconds = 3.0f;

    bool IsRewardedReady() const override { return !showing_; }
    bool IsInterstitialReady() const override { return !showing_; }
    void ShowRewarded(std::string_view placement, Callback onSuccess, Callback onFailure) override;
    void ShowInterstitial() override;
    void Update(float deltaTime) override;

    bool IsShowing() const { return showing_; }
    bool IsRewarded() const { return rewarded_; }
    const std::string& Placement() const { return placement_; }
    float SecondsLeft() const { return secondsLeft_; }
    bool CanClose() const { return showing_ && secondsLeft_ <= 0.0f; }
    // The player closes the screen: a reward is paid only once the countdown has run out.
    void Close();

  private:
    void Finish();

    bool showing_ = false;
    bool rewarded_ = false;
    std::string placement_;
    float secondsLeft_ = 0.0f;
    Callback onSuccess_;
    Callback onFailure_;
};

}  // namespace game
