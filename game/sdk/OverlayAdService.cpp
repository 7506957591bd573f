/*
 * Runs one simulated advertisement at a time: a show call fills the state, Update counts the
 * seconds down to zero, and Close reads the outcome, resets the state and then reports it. A
 * request made while one is up is answered at once, with the failure callback or the
 * interstitial-closed event, and leaves the running one untouched.
 */
#include "game/sdk/OverlayAdService.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace game {

void OverlayAdService::ShowRewarded(std::string_view placement, Callback onSuccess,
                                    Callback onFailure) {
    if (showing_) {
        tf::LogWarning(fmt::format("Advertisement {} refused: one is already showing", placement));
        if (onFailure) {
            onFailure();
        }
        return;
    }
    showing_ = true;
    rewarded_ = true;
    placement_ = placement;
    secondsLeft_ = kCountdownSeconds;
    onSuccess_ = std::move(onSuccess);
    onFailure_ = std::move(onFailure);
}

void OverlayAdService::ShowInterstitial() {
    if (showing_) {
        RaiseInterstitialClosed();
        return;
    }
    showing_ = true;
    rewarded_ = false;
    placement_ = "interstitial";
    secondsLeft_ = kCountdownSeconds;
}

void OverlayAdService::Update(float deltaTime) {
    if (showing_ && secondsLeft_ > 0.0f) {
        secondsLeft_ -= deltaTime;
        if (secondsLeft_ < 0.0f) {
            secondsLeft_ = 0.0f;
        }
    }
}

void OverlayAdService::Close() {
    if (!showing_) {
        return;
    }
    const bool completed = secondsLeft_ <= 0.0f;
    const bool rewarded = rewarded_;
    // The callbacks move to locals and the state is reset before anything is called, so a callback
    // that asks for another advertisement finds the service free and its new state is not wiped
    // afterwards.
    Callback success = std::move(onSuccess_);
    Callback failure = std::move(onFailure_);
    Finish();
    if (!rewarded) {
        RaiseInterstitialClosed();
        return;
    }
    if (completed && success) {
        success();
    } else if (!completed && failure) {
        failure();
    }
}

void OverlayAdService::Finish() {
    showing_ = false;
    rewarded_ = false;
    placement_.clear();
    secondsLeft_ = 0.0f;
    onSuccess_ = nullptr;
    onFailure_ = nullptr;
}

}  // namespace game
