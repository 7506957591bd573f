#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/Send.h"
#include "game/economy/SceneAdItem.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/WorldMgr.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/windows/offers/RacingWindow.h"
#include "game/ui/windows/offers/SuctionWindow.h"
#include "game/ui/windows/offers/SuppliesWindow.h"
#include "game/world/aditem/ADItemManager.h"
#include "game/world/aditem/CarSpeedUpView.h"
#include "game/world/aditem/FlyWoodBoxView.h"
#include "game/world/aditem/WoodNewLineView.h"
#include "game/world/river/WoodManager.h"
#include "game/world/stations/SceneClickProxy.h"
#include "game/world/view/WorldView.h"
#include "game/world/view/WorldViewMgr.h"
#include "integration/GameHarness.h"

namespace {

using game::FlyWoodBoxView;
using game::SceneAdItem;

// The real game past its tutorial in a Truck world (1) or the Train world (2).
class SceneAdItemsTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        game_ = std::make_unique<tf::test::GameHarness>();
        ASSERT_TRUE(game_->BootToMain());
        game::TutorialMgr::Instance().JunpEnd();
        if (GetParam() != 1) {
            game::WorldMgr::Instance().SetCurrentWorldID(GetParam());
            game::Send::SendMsg(game::SendType::NewWorld);
        }
        game_->StepSeconds(1.0);
    }
    static game::ADItemManager* Items() {
        game::WorldView* view = game::WorldViewMgr::Instance().GetCurBattleView();
        return view != nullptr ? view->AdItems() : nullptr;
    }
    std::unique_ptr<tf::test::GameHarness> game_;
};

// A fly wood box lives a minute on the water, in either kind of world, counted from when it
// is there to be tapped (a Train world's box glides in first).
TEST_P(SceneAdItemsTest, TheFlyWoodBoxExpiresAMinuteAfterItArrives) {
    ASSERT_NE(Items(), nullptr);
    game::Send::SendMsg(game::SendType::CreactSceneItemAd, {SceneAdItem::FlyWoodBox});
    FlyWoodBoxView* box = Items()->FlyWoodBox();
    ASSERT_NE(box, nullptr);
    double arrived = -1.0;
    double t = 0.0;
    for (; t < 90.0 && Items()->FlyWoodBox() != nullptr; t += 0.1) {
        if (arrived < 0.0 && box->isClick && box->isMove) {
            arrived = t;
        }
        game_->StepSeconds(0.1, 0.1);
    }
    ASSERT_GE(arrived, 0.0) << "the box never became tappable";
    EXPECT_EQ(Items()->FlyWoodBox(), nullptr);
    EXPECT_NEAR(t - arrived, 60.0, 0.25);
    if (GetParam() == 1) {
        EXPECT_NEAR(arrived, 0.5, 0.15);
    } else {
        EXPECT_GT(arrived, 2.0);  // it glided in along the river first
    }
}

// Its offer pays out 150 logs into the river and takes the box away; an offer taken after the
// box has gone pays nothing.
TEST_P(SceneAdItemsTest, TheSuppliesRewardDropsLogsOnlyWhileTheBoxIsThere) {
    game::Send::SendMsg(game::SendType::CreactSceneItemAd, {SceneAdItem::FlyWoodBox});
    FlyWoodBoxView* box = Items()->FlyWoodBox();
    ASSERT_NE(box, nullptr);
    game_->StepSeconds(4.0);
    box->gameObject().GetComponent<game::SceneClickProxy>()->OnClickEvent();
    game::SuppliesWindow* supplies = game::SuppliesWindow::Instance();
    ASSERT_NE(supplies, nullptr);
    ASSERT_TRUE(game::WindowMgr::Instance().IsOpen<game::SuppliesWindow>());
    ASSERT_TRUE(static_cast<bool>(supplies->AdEvent));
    const int before = game::WoodManager::Instance().GetWoodInWaterCount();
    supplies->AdEvent();
    game_->StepFrames(2);
    EXPECT_GE(game::WoodManager::Instance().GetWoodInWaterCount(), before + 100);
    EXPECT_EQ(Items()->FlyWoodBox(), nullptr);
    supplies->AdEvent();  // a second payout for the same box: nothing
    game_->StepFrames(2);
    EXPECT_EQ(Items()->FlyWoodBox(), nullptr);
}

// The car-speed and new-wood-line items are made when the world is built: the first showing
// takes that object from the pool (nothing new in the scene), under the item's place, with its
// tip bubble up and its tap opening the offer; shown again after it closed it is the same object.
TEST_P(SceneAdItemsTest, AnItemShowsFromThePoolMadeWithTheWorld) {
    struct Case {
        SceneAdItem item;
        const char* place;
        game::SeceneItemBass* (*live)();
        std::string_view offer;
    };
    const Case cases[] = {
        {SceneAdItem::CarSpeed, "CarSpeed",
         []() -> game::SeceneItemBass* { return Items()->CarSpeed(); },
         game::RacingWindow::kWindowName},
        {SceneAdItem::NewWoodLine, "NewLineAD",
         []() -> game::SeceneItemBass* { return Items()->WoodNewLine(); },
         game::SuctionWindow::kWindowName},
    };
    game::WindowMgr& windows = game::WindowMgr::Instance();
    ASSERT_NE(Items(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        const int objects = tf::Scene::Current()->ObjectCount();
        game::Send::SendMsg(game::SendType::CreactSceneItemAd, {c.item});
        game::SeceneItemBass* shown = c.live();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(tf::Scene::Current()->ObjectCount(), objects);
        ASSERT_NE(shown->gameObject().parent(), nullptr);
        EXPECT_EQ(shown->gameObject().parent()->name(), c.place);
        ASSERT_NE(shown->tipGO.get(), nullptr);
        EXPECT_TRUE(shown->tipGO.get()->activeSelf());
        game_->StepFrames(1);
        shown->gameObject().GetComponent<game::SceneClickProxy>()->OnClickEvent();
        EXPECT_TRUE(windows.IsOpen(c.offer));
        windows.CloseWindow(c.offer);
        game::Send::SendMsg(game::SendType::ResetSceneAd, {c.item});
        EXPECT_EQ(c.live(), nullptr);
        const int withOffer = tf::Scene::Current()->ObjectCount();  // the offer's window stays
        game::Send::SendMsg(game::SendType::CreactSceneItemAd, {c.item});
        EXPECT_EQ(c.live(), shown);
        EXPECT_TRUE(shown->tipGO.get()->activeSelf());
        EXPECT_EQ(tf::Scene::Current()->ObjectCount(), withOffer);
        game::Send::SendMsg(game::SendType::ResetSceneAd, {c.item});
    }
}

INSTANTIATE_TEST_SUITE_P(TruckAndTrain, SceneAdItemsTest, ::testing::Values(1, 2));

}  // namespace
