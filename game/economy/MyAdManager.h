#pragma once

#include <functional>
#include <string_view>

#include "game/core/Singleton.h"
#include "game/economy/AdType.h"

namespace game {

// The game's one door to advertisements: rewarded requests by placement, with the daily caps,
// and interstitials with a closing callback.
class MyAdManager : public Singleton<MyAdManager> {
  public:
    using Callback = std::function<void()>;

    void Init();
    void ShowRewardAD(AdType adType, Callback done, Callback failed = nullptr);
    void ShowInterstitialAD(Callback done);
    bool IsRewardADReady() const;
    bool IsInterADReady() const;
    void OnInterClose();

    // Shows a short tip to the player; set by the interface once it exists.
    std::function<void(std::string_view)> showTip;

  private:
    void Tip(std::string_view text) const;
    Callback interADDoneCallback;
};

}  // namespace game
