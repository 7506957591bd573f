/*
 * Tests the pop-ups raised around stations: the new-station window with its queue, model and
 * interstitial, the tip with a button, and the message tip that times out.
 * NewFloorWindow::QueueOpen hands windows to a schedule that shows one at a time, so a test
 * confirms the open one and runs frames before the next can appear. Ad requests end in a counter
 * held by the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/TutorialMgr.h"
#include "game/sdk/AdServices.h"
#include "game/ui/framework/LanguageMgr.h"
#include "game/ui/framework/MsgTipWindow.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/popups/ActionSchedule.h"
#include "game/ui/popups/NewFloorWindow.h"
#include "game/ui/popups/TipWindow.h"
#include "unit/game/economy/EconomyFixture.h"

namespace {

using game::NewFloorWindow;
using game::WindowMgr;

// Counts the interstitials the game asks for.
class CountingAds : public game::AdService {
  public:
    // The counter belongs to the fixture and must outlive this object; AdServices takes the object
    // itself by unique_ptr.
    explicit CountingAds(int* count) : count_(count) {}
    bool IsRewardedReady() const override { return true; }
    bool IsInterstitialReady() const override { return true; }
    void ShowRewarded(std::string_view, Callback onSuccess, Callback) override { onSuccess(); }
    // Reports the ad as closed within the same call, so code waiting for that event goes on
    // without further frames.
    void ShowInterstitial() override {
        ++*count_;
        RaiseInterstitialClosed();
    }

  private:
    int* count_;
};

class StationPopupsTest : public economy_test::EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Boot();
        game::LanguageMgr::Instance().Init();
        game::AdServices::Set(std::make_unique<CountingAds>(&interstitials));
    }
    void TearDown() override {
        // Takes the counting service out before the fixture and its counter are destroyed, since
        // the service holds a raw pointer to that counter.
        game::AdServices::Set(nullptr);
        EconomyFixture::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Step(0.05);
        }
    }
    // Clicks OK and runs 10 frames of 0.05 s, half a second, for the window to close and the next
    // queued one to open.
    void Confirm() {
        NewFloorWindow::Instance()->btnOK->Click();
        Frames(10);
    }
    tf::GameObject* Holder(const char* name) {
        return NewFloorWindow::Instance()->gameObject().Find(std::string("Root/Model/") + name);
    }

    tf::Engine engine;
    int interstitials = 0;
};

TEST_F(StationPopupsTest, AStationKindMakesItsModelOnceAndShowsItOnTheInterfaceLayer) {
    game::FloorInfo* axe = Station(1, 1);
    ASSERT_NE(axe, nullptr);
    NewFloorWindow::QueueOpen(axe);
    NewFloorWindow* window = NewFloorWindow::Instance();
    ASSERT_TRUE(window->hasOpen);
    tf::GameObject* model = window->modelTR.get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->parent(), Holder("Axe"));
    EXPECT_EQ(model->layer(), tf::Layers::NameToLayer("UI"));
    EXPECT_EQ(model->Find("Pivot/Plate")->layer(), tf::Layers::NameToLayer("UI"));
    Confirm();
    EXPECT_FALSE(window->hasOpen);

    NewFloorWindow::QueueOpen(axe);
    EXPECT_EQ(window->modelTR.get(), model) << "made once, reused";
    EXPECT_EQ(Holder("Axe")->childCount(), 1);
}

TEST_F(StationPopupsTest, ACraneOfLoopWorldThreeUsesTheModelOfLoopWorldOne) {
    game::FloorInfo* crane = Floors().GetFloorInfosByType(1, game::FloorType::Gantrycrane).front();
    const std::string kind(game::EnumName(crane->floorChildType));
    EXPECT_EQ(NewFloorWindow::ModelName(*crane, 1), kind + "_1");
    EXPECT_EQ(NewFloorWindow::ModelName(*crane, 2), kind + "_2");
    // Loop world 3 gives the suffix _1 again, not _3. The station checked below is no crane and
    // gets the plain name even for world 3.
    EXPECT_EQ(NewFloorWindow::ModelName(*crane, 3), kind + "_1");
    EXPECT_EQ(NewFloorWindow::ModelName(*Station(1, 1), 3), "Axe");
}

TEST_F(StationPopupsTest, TwoNewStationsShowOneWindowAfterTheOther) {
    NewFloorWindow::QueueOpen(Station(1, 1));
    // Waits in the schedule: the window already shows the first station, and its floorInfo must
    // not be overwritten.
    NewFloorWindow::QueueOpen(Station(1, 2));
    NewFloorWindow* window = NewFloorWindow::Instance();
    ASSERT_TRUE(window->hasOpen);
    EXPECT_EQ(window->floorInfo, Station(1, 1));
    Confirm();
    ASSERT_TRUE(window->hasOpen) << "the second opens when the first has closed";
    EXPECT_EQ(window->floorInfo, Station(1, 2));
    Confirm();
    EXPECT_FALSE(window->hasOpen);
    EXPECT_FALSE(game::ActionSchedule::Instance().isRunning);
}

TEST_F(StationPopupsTest, ConfirmingShowsAnInterstitialOnlyFromTheWorkshopStepOn) {
    Tutorial().SetTutorialProgress(game::TutorialType::IdleUnlcokGantrycrane);
    NewFloorWindow::QueueOpen(Station(1, 1));
    Confirm();
    EXPECT_EQ(interstitials, 0);
    Tutorial().SetTutorialProgress(game::TutorialType::IdleUnlcokFabricationmachine);
    NewFloorWindow::QueueOpen(Station(1, 1));
    Confirm();
    EXPECT_EQ(interstitials, 1);
}

TEST_F(StationPopupsTest, TheTipRunsItsActionOnlyFromItsButton) {
    int runs = 0;
    game::TipWindow::ShowTip("You need to unlock the previous production line first.", "GO",
                             [&runs] { ++runs; });
    game::TipWindow* tip = game::TipWindow::Instance();
    ASSERT_TRUE(tip->hasOpen);
    EXPECT_EQ(tip->txtButtn->text(), "GO");
    tip->btnOK->Click();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(tip->hasOpen);
    // Lets the close finish, so the second ShowTip starts from a closed window and only the close
    // button's path is tested.
    Frames(10);
    game::TipWindow::ShowTip("You need to unlock the previous production line first.", "GO",
                             [&runs] { ++runs; });
    tip->OnCloseClick();
    EXPECT_EQ(runs, 1);
}

TEST_F(StationPopupsTest, AMessageTipShownTwiceStaysOpenAndClosesOnItsOwn) {
    game::MsgTipWindow::ShowTip("Not much diamonds");
    game::MsgTipWindow* tip = game::MsgTipWindow::Instance();
    ASSERT_TRUE(tip->hasOpen);
    Frames(20);  // 1 s
    game::MsgTipWindow::ShowTip("Not much diamonds");
    // 20 frames of 0.05 s make 1.0 s, and the tolerance of 0.06 allows for one frame more or less.
    // A restarted timer would read near 0.
    EXPECT_NEAR(tip->curTime, 1.0f, 0.06f) << "its timer goes on";
    // 12 more frames bring the time to 1.6 s, so the close has begun but hasOpen still holds.
    // Another 12 reach 2.2 s, past the 2.0 s at which the close routine ends.
    Frames(12);  // past 1.5 s, then the 0.5 s close routine
    EXPECT_TRUE(tip->hasOpen);
    Frames(12);
    EXPECT_FALSE(tip->hasOpen);
    game::MsgTipWindow::ShowTip("Not much diamonds");
    EXPECT_FLOAT_EQ(tip->curTime, 0.0f) << "opened anew";
}

}  // namespace
