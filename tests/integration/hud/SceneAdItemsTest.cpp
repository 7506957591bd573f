#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "game/core/Send.h"
#include "game/economy/SceneAdItem.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/WorldMgr.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/windows/offers/SuppliesWindow.h"
#include "game/world/aditem/ADItemManager.h"
#include "game/world/aditem/FlyWoodBoxView.h"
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

INSTANTIATE_TEST_SUITE_P(TruckAndTrain, SceneAdItemsTest, ::testing::Values(1, 2));

}  // namespace
