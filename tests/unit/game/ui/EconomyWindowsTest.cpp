#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Send.h"
#include "game/core/ToolMgr.h"
#include "game/data/RefSign.h"
#include "game/data/RefSpin.h"
#include "game/economy/AchievementData.h"
#include "game/economy/AchievementMgr.h"
#include "game/economy/AdType.h"
#include "game/economy/CEOInfo.h"
#include "game/economy/CEOMgr.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/MissionInfo.h"
#include "game/economy/NoAdsMgr.h"
#include "game/economy/OfflineMgr.h"
#include "game/economy/SignMgr.h"
#include "game/economy/SpinInfo.h"
#include "game/economy/SpinMgr.h"
#include "game/economy/TipGift.h"
#include "game/economy/TipGiftInfo.h"
#include "game/economy/TipMgr.h"
#include "game/economy/UpgradeInfo.h"
#include "game/economy/UpgradeMgr.h"
#include "game/sdk/AdService.h"
#include "game/sdk/AdServices.h"
#include "game/ui/framework/LanguageMgr.h"
#include "game/ui/framework/MsgTipWindow.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/windows/achievements/AchievementWindow.h"
#include "game/ui/windows/flyreward/FlyRewardWindow.h"
#include "game/ui/windows/managers/CEOUpgradeWindow.h"
#include "game/ui/windows/managers/CEOWindow.h"
#include "game/ui/windows/missions/MissionWindow.h"
#include "game/ui/windows/offline/OfflineWindow.h"
#include "game/ui/windows/research/UpgradeWindow.h"
#include "game/ui/windows/shop/ShopWindow.h"
#include "game/ui/windows/sign/SignWindow.h"
#include "game/ui/windows/spin/SpinWindow.h"
#include "game/ui/windows/tips/GoldItemWindow.h"
#include "game/ui/windows/tips/TipGiftWindow.h"
#include "unit/game/economy/EconomyFixture.h"
#include "unit/game/ui/MsgRecorder.h"

namespace {

using game::WindowMgr;

// A rewarded advertisement that the test completes or cancels when it chooses.
class HeldAds : public game::AdService {
  public:
    bool IsRewardedReady() const override { return true; }
    bool IsInterstitialReady() const override { return true; }
    void ShowRewarded(std::string_view, Callback onSuccess, Callback onFailure) override {
        ++requests;
        success = std::move(onSuccess);
        failure = std::move(onFailure);
    }
    void ShowInterstitial() override { RaiseInterstitialClosed(); }
    void Finish() {
        Callback done = std::move(success);
        success = nullptr;
        if (done) {
            done();
        }
    }
    int requests = 0;
    Callback success;
    Callback failure;
};

// The economy's windows on the real managers, in the smallest window the game supports.
class EconomyWindowsTest : public economy_test::EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Boot();
        Tutorial().SetTutorialProgress(game::TutorialType::End);
        game::LanguageMgr::Instance().Init();
        tf::Input::SetScreenSize({540.0f, 960.0f});
        auto service = std::make_unique<HeldAds>();
        ads = service.get();
        game::AdServices::Set(std::move(service));
    }
    void TearDown() override {
        game::AdServices::Set(nullptr);
        EconomyFixture::TearDown();
    }
    void Step(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            engine.Step(1.0 / 30.0);
        }
    }
    // Lets the double-tap guard of a purchase button pass.
    void Pause() { Step(15); }
    static WindowMgr& Windows() { return WindowMgr::Instance(); }

    tf::Engine engine;
    HeldAds* ads = nullptr;
};

// Buying a research level pays exactly the price the row showed, raises the level and the
// row's texts; a second tap of the same double tap buys nothing; without the gold nothing is
// bought and the row says so.
TEST_F(EconomyWindowsTest, ResearchPurchasePaysTheShownPriceOnce) {
    Currency().SetGold(1e9);
    Windows().OpenWindow<game::UpgradeWindow>();
    Step();
    game::UpgradeWindow* window = game::UpgradeWindow::Instance();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->ShownCount(),
              game::UpgradeMgr::Instance().GetTypeList(game::UpgradeType::Common).size());
    game::UpgradeItemView& row = *window->Items()[0];
    game::UpgradeInfo* info = row.Data();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(row.Shown().lvText, "0");
    EXPECT_EQ(row.Shown().profitText, "");
    const double price = info->GetCost();
    const std::string priceText = row.Shown().costText;

    window->OnBuy(row);
    window->OnBuy(row);  // the same double tap
    EXPECT_EQ(info->Lv(), 1);
    EXPECT_DOUBLE_EQ(Currency().Gold(), 1e9 - price);
    EXPECT_EQ(row.Shown().lvText, "1");
    EXPECT_EQ(row.Shown().profitText, "+10%");
    EXPECT_NE(row.Shown().costText, priceText);

    Pause();
    Currency().SetGold(0.0);
    Step();
    EXPECT_FALSE(row.Shown().affordable);
    EXPECT_TRUE(row.Shown().free);  // out of reach: a free level is offered
    window->OnBuy(row);
    EXPECT_EQ(info->Lv(), 1);
    EXPECT_DOUBLE_EQ(Currency().Gold(), 0.0);
}

// The free level waits for the advertisement: one request for a double tap, the level only on
// a completed view, and the day's counter on the line; at the cap the button goes away, and
// the daily reset brings it back while the window is open.
TEST_F(EconomyWindowsTest, FreeResearchLevelFollowsTheAdvertisementAndTheDailyCap) {
    Currency().SetGold(0.0);
    Windows().OpenWindow<game::UpgradeWindow>();
    Step();
    game::UpgradeWindow* window = game::UpgradeWindow::Instance();
    game::UpgradeItemView& row = *window->Items()[0];
    window->OnFree(row);
    window->OnFree(row);
    EXPECT_EQ(ads->requests, 1);
    EXPECT_EQ(row.Data()->Lv(), 0);
    ads->Finish();
    EXPECT_EQ(row.Data()->Lv(), 1);
    EXPECT_EQ(window->FreeAds()->Shown(), "Free Ads: 1/15");

    game::NoAdsMgr::Instance().AddRewardPlusCount(game::AdType::FreeUpgrade, 14);
    Step();
    EXPECT_EQ(window->FreeAds()->Shown(), "Free Ads: 15/15");
    EXPECT_FALSE(row.Shown().free);
    game::NoAdsMgr::Instance().ResetRewardPlusCount();
    Step();
    EXPECT_EQ(window->FreeAds()->Shown(), "Free Ads: 0/15");
    EXPECT_TRUE(row.Shown().free);
}

// The epic tab lists the account's research, priced in diamonds.
TEST_F(EconomyWindowsTest, EpicTabListsDiamondResearch) {
    Currency().SetDiamond(100.0);
    Windows().OpenWindow<game::UpgradeWindow>();
    Step();
    game::UpgradeWindow* window = game::UpgradeWindow::Instance();
    window->ShowTab(game::UpgradeType::Epic);
    const auto epic = game::UpgradeMgr::Instance().GetTypeList(game::UpgradeType::Epic);
    ASSERT_EQ(window->ShownCount(), epic.size());
    game::UpgradeItemView& row = *window->Items()[0];
    EXPECT_EQ(row.Data(), epic[0]);
    EXPECT_FALSE(row.Shown().free);
    const double price = epic[0]->GetCost();
    window->OnBuy(row);
    EXPECT_DOUBLE_EQ(Currency().Diamond(), 100.0 - price);
    EXPECT_EQ(epic[0]->Lv(), 1);
}

// Hiring: the first hire is free, the next one costs 20 diamonds; a double tap hires once;
// short of diamonds the tip shows and nobody is hired; once every manager is hired the hire
// button is gone and a tap on it does nothing.
TEST_F(EconomyWindowsTest, HiringManagersFromTheWindow) {
    game::CEOMgr& ceos = game::CEOMgr::Instance();
    Windows().OpenWindow<game::CEOWindow>();
    Step();
    game::CEOWindow* window = game::CEOWindow::Instance();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Views().size(), ceos.Infos().size());
    EXPECT_EQ(window->HireCostText(), "Free");
    EXPECT_TRUE(window->Views()[0]->Shown().locked);

    window->OnHire();
    window->OnHire();
    EXPECT_EQ(ceos.HireCount(), 1);
    EXPECT_EQ(ceos.Infos()[0]->Lv(), 1);
    EXPECT_FALSE(window->Views()[0]->Shown().locked);
    EXPECT_EQ(window->HireCostText(), "20");

    Pause();
    Currency().SetDiamond(19.0);
    window->OnHire();
    EXPECT_EQ(ceos.HireCount(), 1);
    EXPECT_TRUE(Windows().IsOpen<game::MsgTipWindow>());

    for (const auto& info : ceos.Infos()) {
        if (info->Lv() < 1) {
            info->Upgrade(true);
        }
    }
    Step();
    EXPECT_FALSE(window->HireShown());
    Pause();
    Currency().SetDiamond(1000.0);
    window->OnHire();
    EXPECT_DOUBLE_EQ(Currency().Diamond(), 1000.0);
}

// Levelling a manager from the list and from its own page: the price is paid once, both show
// the new level and skills, and at the top level the page shows "Max" and takes no more.
TEST_F(EconomyWindowsTest, LevellingAManagerUpdatesListAndPage) {
    game::CEOMgr& ceos = game::CEOMgr::Instance();
    ceos.RandomHire(false);  // the free first hire
    game::CEOInfo* first = ceos.Infos()[0].get();
    Currency().SetDiamond(200.0);
    Windows().OpenWindow<game::CEOWindow>();
    game::CEOUpgradeWindow::Open(nullptr);
    Step();
    game::CEOWindow* list = game::CEOWindow::Instance();
    game::CEOUpgradeWindow* page = game::CEOUpgradeWindow::Instance();
    ASSERT_NE(page->View(), nullptr);
    EXPECT_EQ(page->View()->Data(), first);
    const std::string skillsAt1 = page->View()->Shown().skillText;

    const double cost = first->GetCost();
    page->OnLevelUp();
    page->OnLevelUp();
    EXPECT_EQ(first->Lv(), 2);
    EXPECT_DOUBLE_EQ(Currency().Diamond(), 200.0 - cost);
    EXPECT_EQ(page->View()->Shown().lvText, "2");
    EXPECT_EQ(list->Views()[0]->Shown().lvText, "2");
    EXPECT_NE(page->View()->Shown().skillText, skillsAt1);

    while (!first->IsMax()) {
        Pause();
        page->OnLevelUp();
    }
    Step();
    EXPECT_TRUE(page->View()->Shown().max);
    const double left = Currency().Diamond();
    Pause();
    page->OnLevelUp();
    EXPECT_DOUBLE_EQ(Currency().Diamond(), left);
    EXPECT_EQ(first->Lv(), game::CEOInfo::MaxLevel);
}

// Offline earnings open their window on return; short of diamonds the triple pays nothing and
// keeps the window; the doubled collect pays twice once, however often it is tapped.
TEST_F(EconomyWindowsTest, OfflineEarningsArePaidOnce) {
    game::OfflineMgr& offline = game::OfflineMgr::Instance();
    offline.openOfflineWindow = [] { WindowMgr::Instance().OpenWindow<game::OfflineWindow>(); };
    offline.Reward = 0.0;
    // As if the window had opened on a return with 5000 to pay.
    offline.SetOfflineDate(kStart - 600);
    Floors().allBattleProfit = 10.0;
    offline.OnPause(false);
    Step();
    ASSERT_TRUE(Windows().IsOpen<game::OfflineWindow>());
    game::OfflineWindow* window = game::OfflineWindow::Instance();
    const double reward = offline.Reward;
    ASSERT_GT(reward, 0.0);
    EXPECT_FALSE(window->RewardText().empty());

    Currency().SetGold(0.0);
    Currency().SetDiamond(49.0);
    window->OnDiamond();
    EXPECT_TRUE(Windows().IsOpen<game::OfflineWindow>());
    EXPECT_DOUBLE_EQ(Currency().Gold(), 0.0);
    EXPECT_DOUBLE_EQ(Currency().Diamond(), 49.0);

    ui_test::MsgRecorder flights({game::SendType::ShowFlyCoin});
    window->OnAd();
    window->OnAd();
    window->OnCollect();  // while the advertisement plays
    EXPECT_EQ(ads->requests, 1);
    EXPECT_DOUBLE_EQ(Currency().Gold(), 0.0);
    ads->Finish();
    window->OnCollect();
    EXPECT_DOUBLE_EQ(Currency().Gold(), 2.0 * reward);
    Step(10);
    EXPECT_FALSE(Windows().IsOpen<game::OfflineWindow>());
    EXPECT_EQ(flights.Count(game::SendType::ShowFlyCoin), 1);
}

// The flying bonus's coins are paid only for a completed advertisement, once; closing the
// window pays nothing; the boost's reward is the boost's message.
TEST_F(EconomyWindowsTest, FlyRewardPaysOnlyForACompletedView) {
    ui_test::MsgRecorder sent({game::SendType::ShowFlyCoin, game::SendType::OpenBoost});
    Currency().SetGold(0.0);
    game::FlyRewardWindow::OpenWith({true, game::FlyRewardType::Coin, 1234.0});
    Step();
    game::FlyRewardWindow* window = game::FlyRewardWindow::Instance();
    EXPECT_EQ(window->TitleText(), "Free Cash");
    window->OnCollect();
    window->OnCollect();
    EXPECT_EQ(ads->requests, 1);
    ads->failure();
    EXPECT_DOUBLE_EQ(Currency().Gold(), 0.0);
    window->OnCollect();
    ads->Finish();
    EXPECT_DOUBLE_EQ(Currency().Gold(), 1234.0);
    EXPECT_EQ(sent.Count(game::SendType::ShowFlyCoin), 1);
    Step(10);
    EXPECT_FALSE(Windows().IsOpen<game::FlyRewardWindow>());

    game::FlyRewardWindow::OpenWith({true, game::FlyRewardType::Boost, 0.0});
    Step();
    EXPECT_EQ(window->TitleText(), "Boost");
    window->OnCollect();
    ads->Finish();
    EXPECT_EQ(sent.Count(game::SendType::OpenBoost), 1);
    EXPECT_DOUBLE_EQ(Currency().Gold(), 1234.0);
}

}  // namespace

namespace {

// Every shown button of these windows is a finger tall (44 pixels) in a 540 x 960 window.
TEST_F(EconomyWindowsTest, EveryButtonIsAFingerTall) {
    game::CEOMgr::Instance().RandomHire(false);
    for (const char* name : {"UpgradeWindow", "CEOWindow", "CEOUpgradeWindow", "OfflineWindow",
                             "FlyRewardWindow", "MissionWindow", "AchievementWindow", "ShopWindow",
                             "SpinWindow", "ResetWorldWindow", "GoldItemWindow", "SignWindow"}) {
        Windows().OpenWindow(name);
        Step(15);
        game::BaseWindow* window = Windows().GetWindow(name);
        ASSERT_NE(window, nullptr) << name;
        std::vector<tf::Button*> buttons;
        window->gameObject().GetComponentsInChildren<tf::Button>(buttons, false);
        EXPECT_FALSE(buttons.empty()) << name;
        for (tf::Button* button : buttons) {
            glm::vec2 corners[4];
            button->gameObject().GetComponent<tf::RectTransform>()->GetWorldCorners(corners);
            EXPECT_GE(corners[1].y - corners[0].y, 44.0f)
                << name << " " << button->gameObject().name();
        }
        Windows().CloseWindow(name);
        Step(15);
    }
}

}  // namespace

namespace {

// Claiming a finished mission pays its diamonds once, flies them to the top bar and puts a new
// mission in the slot; an unfinished one pays nothing.
TEST_F(EconomyWindowsTest, ClaimingAMissionPaysOnceAndRefillsTheSlot) {
    Windows().OpenWindow<game::MissionWindow>();
    Step();
    game::MissionWindow* window = game::MissionWindow::Instance();
    ASSERT_NE(window, nullptr);
    game::MissionView* view = window->View(1);
    ASSERT_NE(view->Data(), nullptr);
    Currency().SetDiamond(0.0);
    window->OnClaim(*view);
    EXPECT_DOUBLE_EQ(Currency().Diamond(), 0.0);

    game::MissionInfo* slot = view->Data();
    const int reward = slot->Reward();
    slot->SetCurValue(slot->TargetValue());
    game::Send::SendMsg(game::SendType::MissionValueChange);
    EXPECT_TRUE(view->Shown().canClaim);
    const std::string before = view->Shown().desc + view->Shown().progress;
    ui_test::MsgRecorder flights({game::SendType::ShowFlyCoin});
    window->OnClaim(*view);
    window->OnClaim(*view);
    EXPECT_DOUBLE_EQ(Currency().Diamond(), static_cast<double>(reward));
    ASSERT_EQ(flights.Count(game::SendType::ShowFlyCoin), 1);
    EXPECT_EQ(flights.entries[0].Arg<game::CurrencyType>(0), game::CurrencyType::Diamond);
    EXPECT_FALSE(view->Shown().canClaim);
    EXPECT_NE(view->Shown().desc + view->Shown().progress, before);
}

// An achievement is claimed once its count is reached: it raises the world's profit and shows
// as done; before that a tap changes nothing.
TEST_F(EconomyWindowsTest, ClaimingAnAchievement) {
    Windows().OpenWindow<game::AchievementWindow>();
    Step();
    game::AchievementWindow* window = game::AchievementWindow::Instance();
    ASSERT_GT(window->ShownCount(), 0u);
    game::AchievementView& view = *window->Views()[0];
    game::AchievementData* data = view.Data();
    window->OnClaim(view);
    EXPECT_EQ(data->State(), game::AchievementState::Doing);
    data->SetCurValue(data->GetCondition());
    game::Send::SendMsg(game::SendType::RefreshSecondTime);  // the window reads counts each second
    EXPECT_TRUE(view.Shown().canClaim);
    window->OnClaim(view);
    EXPECT_EQ(data->State(), game::AchievementState::Complete);
    EXPECT_TRUE(view.Shown().done);
    EXPECT_GT(game::AchievementMgr::Instance().GetProfit(Worlds().CurrentWorldID(),
                                                         game::FloorType::Lumberyards),
              0.0f);
}

// A time warp pays its hours of income at once for its diamonds and stays on sale; short of
// diamonds nothing is taken or paid.
TEST_F(EconomyWindowsTest, TimeWarpPaysItsHoursOfIncome) {
    Floors().allBattleProfit = 2000.0;
    Currency().SetGold(0.0);
    Currency().SetDiamond(30.0);
    Windows().OpenWindow<game::ShopWindow>();
    Step();
    game::ShopWindow* window = game::ShopWindow::Instance();
    ASSERT_FALSE(window->Rows().empty());
    game::TimeWarpView& warp = *window->Rows()[0];
    ASSERT_FALSE(warp.IsBoost());
    EXPECT_EQ(warp.Shown().name, "1 Hour Time Warp");
    EXPECT_TRUE(warp.Shown().affordable);
    window->OnBuy(warp);
    window->OnBuy(warp);
    EXPECT_DOUBLE_EQ(Currency().Gold(), 2000.0 * 3600.0);
    EXPECT_DOUBLE_EQ(Currency().Diamond(), 0.0);
    EXPECT_FALSE(warp.Shown().affordable);
    Pause();
    window->OnBuy(warp);
    EXPECT_DOUBLE_EQ(Currency().Gold(), 2000.0 * 3600.0);
}

// The wheel turns three times and stops with the drawn segment under the pointer, whatever
// angle it started from; the prize is paid when it stops, once, and the window cannot be
// closed while it turns.
TEST_F(EconomyWindowsTest, SpinLandsOnTheDrawnSegmentAndPaysWhenItStops) {
    Floors().allBattleProfit = 10.0;
    Windows().OpenWindow<game::SpinWindow>();
    Step();
    game::SpinWindow* window = game::SpinWindow::Instance();
    const auto& infos = game::SpinMgr::Instance().Infos();
    ASSERT_EQ(infos.size(), 8u);
    ASSERT_EQ(window->SegmentTexts().size(), 8u);
    const game::SpinInfo& third = infos[3];
    Currency().SetGold(0.0);
    Currency().SetDiamond(0.0);
    window->StartSpin(third.refSpin->Index);
    EXPECT_TRUE(window->IsSpinning());
    EXPECT_FALSE(window->CanCloseByBack());
    window->Step(1.5f);
    EXPECT_DOUBLE_EQ(Currency().Gold() + Currency().Diamond(), 0.0);  // not before it stops
    window->Step(1.6f);
    EXPECT_FALSE(window->IsSpinning());
    EXPECT_NEAR(std::fmod(window->WheelAngle() + 360.0f, 360.0f), 135.0f, 1e-3f);
    const double paid = Currency().Gold() + Currency().Diamond();
    EXPECT_DOUBLE_EQ(paid, third.GetRewardValue());
    window->Step(1.0f);
    EXPECT_DOUBLE_EQ(Currency().Gold() + Currency().Diamond(), paid);

    // A second spin from 135 degrees also ends on its own segment.
    window->StartSpin(infos[6].refSpin->Index);
    window->Step(3.1f);
    EXPECT_NEAR(std::fmod(window->WheelAngle() + 360.0f, 360.0f), 270.0f, 1e-3f);

    // The button asks for one advertisement however often it is tapped, and spins on its reward.
    window->OnSpin();
    window->OnSpin();
    EXPECT_EQ(ads->requests, 1);
    ads->Finish();
    EXPECT_TRUE(window->IsSpinning());
}

}  // namespace

namespace {

// The cash gift: the free button comes two seconds after opening; the advertisement pays ten
// times the gift, once; closing hands the tip back to its group.
TEST_F(EconomyWindowsTest, CashGiftPaysTenTimesForAnAdvertisementOnce) {
    Floors().allBattleProfit = 100.0;
    Currency().SetGold(0.0);
    game::TipGift& gifts = game::TipMgr::Instance().tipGift;
    game::TipGiftInfo* cash = gifts.GetGiftTip(game::TipGiftType::Cash);
    ASSERT_NE(cash, nullptr);
    gifts.ChangeShowCount(1);  // its button was on the panel
    const int shown = gifts.curShowCount;
    game::TipGiftWindow::Open(cash);
    Step();
    game::TipGiftWindow* window = game::TipGiftWindow::Instance();
    ASSERT_TRUE(Windows().IsOpen<game::TipGiftWindow>());
    const double reward = window->Reward();
    EXPECT_GT(reward, 0.0);
    EXPECT_FALSE(window->FreeShown());
    window->OnFree();  // not there yet
    EXPECT_DOUBLE_EQ(Currency().Gold(), 0.0);
    Step(70);
    EXPECT_TRUE(window->FreeShown());

    window->OnAd();
    window->OnAd();
    window->OnFree();  // while the advertisement plays
    EXPECT_EQ(ads->requests, 1);
    ads->Finish();
    EXPECT_DOUBLE_EQ(Currency().Gold(), reward * 10.0);
    window->OnFree();
    EXPECT_DOUBLE_EQ(Currency().Gold(), reward * 10.0);
    Step(10);
    EXPECT_FALSE(Windows().IsOpen<game::TipGiftWindow>());
    EXPECT_EQ(gifts.curShowCount, shown - 1);
    EXPECT_TRUE(cash->canUse);
}

// The forest treasure sells once for its cash.
TEST_F(EconomyWindowsTest, TreasureSellsOnce) {
    Floors().allBattleProfit = 100.0;
    Currency().SetGold(0.0);
    game::GoldItemWindow::Open(
        game::TipMgr::Instance().tipGift.GetGiftTip(game::TipGiftType::GoldProduct));
    Step();
    game::GoldItemWindow* window = game::GoldItemWindow::Instance();
    ASSERT_TRUE(Windows().IsOpen<game::GoldItemWindow>());
    const double reward = window->Reward();
    EXPECT_GT(reward, 0.0);
    window->OnSell();
    window->OnSell();
    EXPECT_DOUBLE_EQ(Currency().Gold(), reward);
    Step(10);
    EXPECT_FALSE(Windows().IsOpen<game::GoldItemWindow>());
}

}  // namespace

namespace {

// The game ships no sign-in calendar: the window says so in words and offers only OK.
TEST_F(EconomyWindowsTest, SignInWindowWithoutACalendarShowsItsNote) {
    Windows().OpenWindow<game::SignWindow>();
    Step(15);
    game::SignWindow* window = game::SignWindow::Instance();
    ASSERT_TRUE(Windows().IsOpen<game::SignWindow>());
    EXPECT_TRUE(window->EmptyShown());
    EXPECT_TRUE(window->Days().empty());
    EXPECT_FALSE(window->CanClaimShown());
    auto shown = [window](const char* path) {
        tf::GameObject* go = window->gameObject().Find(path);
        return go != nullptr && go->activeInHierarchy();
    };
    EXPECT_TRUE(shown("Root/BG/ListBG/Empty"));
    EXPECT_TRUE(shown("Root/BG/btnOK"));
    EXPECT_FALSE(shown("Root/BG/btnClaim"));
    EXPECT_EQ(log_.CountAt(tf::LogLevel::Error), 0);
    Windows().CloseWindow<game::SignWindow>();
    Step(15);
    EXPECT_FALSE(Windows().IsOpen<game::SignWindow>());
}

// With a calendar each day shows its number, reward and state; a change of the sign-in count
// restates the open window; the claim button only shows whether today's gift is there (no rule
// pays it), so a tap changes nothing.
TEST_F(EconomyWindowsTest, SignInWindowShowsEachDayAndFollowsTheCount) {
    const std::vector<std::pair<game::RewardType, int>> rewards = {{game::RewardType::Coin, 1500},
                                                                   {game::RewardType::Diamond, 5},
                                                                   {game::RewardType::Item, 1}};
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const int day = static_cast<int>(i) + 1;
        auto row = std::make_unique<game::RefSign>();
        row->Day = day;
        row->RewardType = rewards[i].first;
        row->RewardNum = rewards[i].second;
        game::RefSign::cacheMap.Set(day, std::move(row));
    }
    game::SignMgr::Instance().InitList();
    Windows().OpenWindow<game::SignWindow>();
    Step();
    game::SignWindow* window = game::SignWindow::Instance();
    EXPECT_FALSE(window->EmptyShown());
    auto days = window->Days();
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0]->day, 1);
    EXPECT_EQ(days[0]->icon, "coin_02");
    EXPECT_EQ(days[0]->amount, game::ToolMgr::Instance().ACNum(1500));
    EXPECT_EQ(days[1]->icon, "diamond_11");
    EXPECT_EQ(days[2]->icon, "chest_16");
    EXPECT_EQ(days[0]->state, game::SignState::CanSign);
    EXPECT_EQ(days[1]->state, game::SignState::SignLock);
    EXPECT_TRUE(window->CanClaimShown());

    game::SignMgr::Instance().SetSignDay(3);
    days = window->Days();
    for (const game::SignDayShown* day : days) {
        EXPECT_EQ(day->state, game::SignState::Signed) << day->day;
    }
    EXPECT_FALSE(window->CanClaimShown());

    Currency().SetGold(0.0);
    Currency().SetDiamond(0.0);
    window->OnClaim();
    window->OnClaim();
    EXPECT_EQ(game::SignMgr::Instance().SignDay(), 3);
    EXPECT_DOUBLE_EQ(Currency().Gold() + Currency().Diamond(), 0.0);
}

}  // namespace
