/*
 * Loads the remote configuration at start and copies one integer from it into AbValue, once after
 * the load and again on each update callback.
 */
#include "game/economy/MyABTestMgr.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/LaunchOptions.h"
#include "game/sdk/RemoteConfig.h"
#include "game/sdk/SdkSettings.h"

namespace game {

void MyABTestMgr::Init() {
    SdkSettings::SetDeveloper(LaunchOptions::Current().dev);
    // Registered before Load, so an update reported during loading is not missed.
    RemoteConfig::SetUpdated([this] { Fetch(true); });
    RemoteConfig::Load();
    Fetch(false);
}

void MyABTestMgr::Fetch(bool changed) {
    AbValue = static_cast<float>(RemoteConfig::GetInt("interstitial_reward_mul", 1));
    tf::Log(fmt::format("{}{}", changed ? "AbValueChange: " : "AbValue: ", AbValue));
}

}  // namespace game
