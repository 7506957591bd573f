/*
 * Exercises the ad services, the daily cap on rewarded ads, the remote configuration and the
 * analytics log against a temporary save folder. The ad tests pass counting callbacks to a service
 * and check which of them ran, and how often. The configuration and analytics tests work through
 * real files in that folder, writing one for the loader to read and parsing back the one the event
 * calls append to. The preferences store has to be open on the folder first, which the fixture
 * sees to.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/core/LocalSave.h"
#include "game/core/Singleton.h"
#include "game/economy/MyAdManager.h"
#include "game/economy/NoAdsMgr.h"
#include "game/sdk/AdServices.h"
#include "game/sdk/Analytics.h"
#include "game/sdk/OverlayAdService.h"
#include "game/sdk/RemoteConfig.h"
#include "support/TempDir.h"

namespace {

class SdkTest : public ::testing::Test {
  protected:
    void SetUp() override { tf::Prefs().Open(dir_.Path()); }
    void TearDown() override {
        // The ad mode and the configuration values are set through static calls and would carry
        // over into the next test, so both are put back here while the store is still open.
        game::ResetAllSingletons();
        game::RemoteConfig::Clear();
        game::AdServices::SelectMode("overlay");
        tf::Prefs().Close();
    }
    tf::test::TempDir dir_;
};

// Counts how an ad ended. The callbacks hold a pointer to this object, so it must stay alive and
// in place for as long as one of them may still be called.
struct Outcome {
    int success = 0;
    int failure = 0;
    game::AdService::Callback Success() {
        return [this] { ++success; };
    }
    game::AdService::Callback Failure() {
        return [this] { ++failure; };
    }
};

TEST_F(SdkTest, ModesDecideWhetherARewardIsPaid) {
    struct Case {
        const char* mode;
        bool ready;
        int success, failure;
    };
    // The overlay row expects 0 and 0 because its ad is still open at the check: neither callback
    // runs until someone closes it.
    for (const Case& c :
         {Case{"instant", true, 1, 0}, Case{"none", false, 0, 1}, Case{"overlay", true, 0, 0}}) {
        game::AdServices::SelectMode(c.mode);
        Outcome outcome;
        EXPECT_EQ(game::AdServices::Current().IsRewardedReady(), c.ready) << c.mode;
        game::AdServices::Current().ShowRewarded("Offline", outcome.Success(), outcome.Failure());
        EXPECT_EQ(outcome.success, c.success) << c.mode;
        EXPECT_EQ(outcome.failure, c.failure) << c.mode;
    }
}

TEST_F(SdkTest, OverlayPaysOnlyWhenClosedAfterItsCountdown) {
    game::OverlayAdService overlay;
    Outcome early;
    overlay.ShowRewarded("Spin", early.Success(), early.Failure());
    // An ad that is on screen blocks the next one, so the service reports not ready until it is
    // closed.
    EXPECT_FALSE(overlay.IsRewardedReady());
    // One second is short of the countdown. Closing is still possible at that point, but it
    // settles the ad as a failure.
    overlay.Update(1.0f);
    EXPECT_FALSE(overlay.CanClose());
    overlay.Close();
    EXPECT_EQ(early.failure, 1);
    EXPECT_EQ(early.success, 0);

    Outcome late;
    overlay.ShowRewarded("Spin", late.Success(), late.Failure());
    overlay.Update(game::OverlayAdService::kCountdownSeconds);
    EXPECT_TRUE(overlay.CanClose());
    overlay.Close();
    // The second close finds nothing left to settle, so the reward count stays at 1.
    overlay.Close();
    EXPECT_EQ(late.success, 1);
    EXPECT_EQ(late.failure, 0);

    int closed = 0;
    overlay.SetInterstitialClosed([&] { ++closed; });
    overlay.ShowInterstitial();
    overlay.Update(5.0f);
    overlay.Close();
    EXPECT_EQ(closed, 1);
}

TEST_F(SdkTest, DailyCapStopsTheSixteenthFreeResearchWithoutAskingTheService) {
    // This mode pays at once, so granted goes up within the call and the loops below need no
    // closing step.
    game::AdServices::SelectMode("instant");
    game::NoAdsMgr::Instance().Init();
    auto& ads = game::MyAdManager::Instance();
    std::vector<std::string> tips;
    ads.showTip = [&](std::string_view t) { tips.emplace_back(t); };
    int granted = 0;
    for (int i = 0; i < 16; ++i) {
        ads.ShowRewardAD(game::AdType::FreeUpgrade, [&] { ++granted; });
    }
    // Attempts 1 to 15 are paid; the 16th leads to the tip alone and leaves the saved count at 15.
    EXPECT_EQ(granted, 15);
    EXPECT_EQ(tips, std::vector<std::string>{"Please wait AD count reset!"});
    EXPECT_EQ(game::LocalSave::GetInt("Reward_Plus_FreeUpgrade"), 15);
    for (int i = 0; i < 30; ++i) {
        ads.ShowRewardAD(game::AdType::Offline, [&] { ++granted; });
    }
    // 15 from the capped type plus 30 from the uncapped one.
    EXPECT_EQ(granted, 45) << "uncapped types are unlimited";
    game::NoAdsMgr::Instance().ResetRewardPlusCount();
    EXPECT_FALSE(game::NoAdsMgr::Instance().IsMaxRewardPlusCount(game::AdType::FreeUpgrade));
}

TEST_F(SdkTest, RemoteConfigIsReadFromTheSaveFolderWithAChangeEvent) {
    int changes = 0;
    game::RemoteConfig::SetUpdated([&] { ++changes; });
    // No file exists yet: the caller's default comes back and no change is announced.
    game::RemoteConfig::Load();
    EXPECT_EQ(game::RemoteConfig::GetInt("interstitial_reward_mul", 1), 1);
    EXPECT_EQ(changes, 0);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the load reads it.
    std::ofstream(dir_.Path() / "remote-config.json") << R"({"interstitial_reward_mul": 3})";
    game::RemoteConfig::Load();
    EXPECT_EQ(game::RemoteConfig::GetInt("interstitial_reward_mul", 1), 3);
    EXPECT_EQ(changes, 1);
    tf::LogCapture log;
    std::ofstream(dir_.Path() / "remote-config.json") << "{not json";
    game::RemoteConfig::Load();
    // A broken file does not leave the earlier 3 in force; the lookup falls back to the default of
    // 1.
    EXPECT_EQ(game::RemoteConfig::GetInt("interstitial_reward_mul", 1), 1);
    EXPECT_TRUE(log.Contains("not readable"));
}

TEST_F(SdkTest, AnalyticsEventsAreAppendedAsJsonLines) {
    game::Analytics::Event("UnlockCar", {2});
    game::Analytics::Event("UnlockFloor", {3, 7});
    // The file is read while the test is still running, so an event must have reached the disk by
    // the time its call returns.
    std::ifstream in(dir_.Path() / "analytics.jsonl");
    std::string line;
    std::vector<nlohmann::json> events;
    while (std::getline(in, line)) {
        events.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (nlohmann::json{{"event", "UnlockCar"}, {"values", {2}}}));
    EXPECT_EQ(events[1]["values"], (nlohmann::json{3, 7}));
}

}  // namespace
