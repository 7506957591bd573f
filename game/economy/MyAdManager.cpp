/*
 * Passes advertisement requests to the current ad service and returns the outcome through
 * callbacks. A rewarded request is first checked against its daily cap, and its count rises only
 * when the service runs the wrapped done callback. An interstitial parks one callback in the
 * object until the service reports closing.
 */
#include "game/economy/MyAdManager.h"

#include "engine/core/Log.h"
#include "game/core/LaunchOptions.h"
#include "game/economy/MyABTestMgr.h"
#include "game/economy/NoAdsMgr.h"
#include "game/sdk/AdServices.h"

namespace game {

void MyAdManager::Init() {
    // The mode is chosen first, because the closing handler is attached to whatever Current()
    // returns.
    AdServices::SelectMode(LaunchOptions::Current().ads);
    AdServices::Current().SetInterstitialClosed([this] { OnInterClose(); });
    // The rest of the SDK bundle starts with the advertisements: remote values, settings.
    MyABTestMgr::Instance().Init();
}

void MyAdManager::Tip(std::string_view text) const {
    if (showTip) {
        showTip(text);
    } else {
        tf::Log(text);
    }
}

void MyAdManager::ShowRewardAD(AdType adType, Callback done, Callback failed) {
    if (NoAdsMgr::Instance().IsMaxRewardPlusCount(adType)) {
        Tip("Please wait AD count reset!");
        return;
    }
    auto wrapped = [adType, done = std::move(done)] {
        // Counted before the caller's callback, so code in done already reads the new count.
        NoAdsMgr::Instance().AddRewardPlusCount(adType, 1);
        if (done) {
            done();
        }
    };
    AdService& service = AdServices::Current();
    if (!service.IsRewardedReady()) {
        Tip("Not AD Ready,Please Wait!");
    }
    service.ShowRewarded(EnumName(adType), std::move(wrapped), std::move(failed));
}

void MyAdManager::ShowInterstitialAD(Callback done) {
    interADDoneCallback = std::move(done);
    AdServices::Current().ShowInterstitial();
}

bool MyAdManager::IsRewardADReady() const {
    return AdServices::Current().IsRewardedReady();
}

bool MyAdManager::IsInterADReady() const {
    return AdServices::Current().IsInterstitialReady();
}

void MyAdManager::OnInterClose() {
    // Moved out and cleared before the call, so a callback that shows another interstitial keeps
    // the new one it stores.
    Callback done = std::move(interADDoneCallback);
    interADDoneCallback = nullptr;
    if (done) {
        done();
    }
}

}  // namespace game
