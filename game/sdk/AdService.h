#pragma once

#include <functional>
#include <string_view>

namespace game {

// The advertisement service the game talks to. Results come back through the callbacks, on
// the main thread; a reward is granted only in `onSuccess`.
class AdService {
  public:
    using Callback = std::function<void()>;

    virtual ~AdService() = default;
    virtual bool IsRewardedReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowRewarded(std::string_view placement, Callback onSuccess,
                              Callback onFailure) = 0;
    virtual void ShowInterstitial() = 0;
    // Per frame while an advertisement shows, from its screen.
    virtual void Update(float) {}

    // Raised when an interstitial closes (shown or not).
    void SetInterstitialClosed(Callback callback) { interstitialClosed_ = std::move(callback); }

  protected:
    void RaiseInterstitialClosed() {
        if (interstitialClosed_) {
            interstitialClosed_();
        }
    }

  private:
    Callback interstitialClosed_;
};

}  // namespace game
