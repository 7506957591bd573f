#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/windows/office/OfficeWindow.h"
#include "game/world/office/OfficeViewProxy.h"
#include "game/world/view/WorldView.h"
#include "game/world/view/WorldViewMgr.h"
#include "integration/GameHarness.h"

namespace {

using game::TutorialType;

class OfficeSpotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game_ = std::make_unique<tf::test::GameHarness>();
        ASSERT_TRUE(game_->BootToMain());
        game_->StepFrames(2);
        game::WorldView* view = game::WorldViewMgr::Instance().GetCurBattleView();
        ASSERT_NE(view, nullptr);
        tf::GameObject* office = view->ItemGO()->Find("BG/Office");
        ASSERT_NE(office, nullptr);
        spot = office->GetComponent<game::OfficeViewProxy>();
        ASSERT_NE(spot, nullptr);
    }
    // Builds the first stations and puts away the pop-ups that greet them.
    static void Unlock(int stations) {
        for (int id = 1; id <= stations; ++id) {
            game::FloorMgr::Instance()
                .GetFloorInfo(1, game::FloorMgr::GetFloorChildTypeById(id))
                ->UnlockFloor(true, true);
        }
        auto& windows = game::WindowMgr::Instance();
        for (const std::string& name : std::vector<std::string>(windows.openList)) {
            if (name != "MainWindow" && name != "TopDataWindow") {
                windows.CloseWindow(name);
            }
        }
    }
    static bool OfficeOpen() { return game::WindowMgr::Instance().IsOpen<game::OfficeWindow>(); }
    static bool Shown(const tf::Handle<tf::GameObject>& go) {
        return go.get() != nullptr && go.get()->activeSelf();
    }

    std::unique_ptr<tf::test::GameHarness> game_;
    game::OfficeViewProxy* spot = nullptr;
};

// The office opens only once the tutorial has come to the vehicles, never while it shows the
// first truck, and only with more than one station; a refused tap keeps the hand showing.
TEST_F(OfficeSpotTest, TheOfficeOpensOnlyWhenTheTutorialAndTheStationsAllowIt) {
    auto& tutorial = game::TutorialMgr::Instance();
    Unlock(1);
    tutorial.SetTutorialProgress(TutorialType::UnlockCar);
    spot->Refresh();
    EXPECT_TRUE(Shown(spot->clickObject));
    spot->OnClickEvent();  // one station only
    EXPECT_FALSE(OfficeOpen());
    EXPECT_TRUE(Shown(spot->clickObject));

    Unlock(2);
    tutorial.SetTutorialProgress(TutorialType::LookAtWoodCar);
    spot->OnClickEvent();
    EXPECT_FALSE(OfficeOpen());

    tutorial.SetTutorialProgress(TutorialType::UnlockCar);
    spot->OnClickEvent();
    EXPECT_TRUE(OfficeOpen());
    EXPECT_FALSE(Shown(spot->clickObject));
}

// The badge invites a purchase once the tutorial is over and the world has three stations.
TEST_F(OfficeSpotTest, TheBadgeShowsWhileSomethingCanBeBought) {
    game::TutorialMgr::Instance().SetTutorialProgress(TutorialType::End);
    Unlock(3);
    game::WorldMgr::Instance().GetCurrentInfo()->UpgradeWoodCarCount(true);  // the free first truck
    game::CurrencyMgr::Instance().SetGold(0.0);
    spot->Refresh();
    EXPECT_FALSE(Shown(spot->tipObject));
    game::CurrencyMgr::Instance().SetGold(1e12);  // the gold message refreshes the spot
    EXPECT_TRUE(Shown(spot->tipObject));
}

}  // namespace
