#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/Send.h"
#include "game/economy/TipMgr.h"
#include "game/ui/framework/LanguageMgr.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/hud/MainWindow.h"
#include "game/ui/windows/minigame/MiniGameLinks.h"
#include "game/ui/windows/minigame/MiniGameStartWindow.h"
#include "unit/game/economy/EconomyFixture.h"

namespace {

// The tree's tip in the main screen's tip panel, offered by the gift timers.
class TreeTipTest : public economy_test::EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Boot();
        Tutorial().SetTutorialProgress(game::TutorialType::End);
        game::LanguageMgr::Instance().Init();
        tf::Input::SetScreenSize({540.0f, 960.0f});
        game::MiniGameLinks::Instance().showTree = [this] { ++flights; };
        game::WindowMgr::Instance().OpenWindow("MainWindow");
        hud = game::MainWindow::Instance();
        ASSERT_NE(hud, nullptr);
        Step();
    }
    void TearDown() override {
        game::MiniGameLinks::Instance() = game::MiniGameLinks{};
        EconomyFixture::TearDown();
    }
    void Step() {
        for (int i = 0; i < 3; ++i) {
            engine.Step(1.0 / 30.0);
        }
    }
    tf::Button* ShownTip() const {
        std::vector<tf::Button*> shown;
        hud->gameObject().Find("Root/LeftPanel/Tip")->GetComponentsInChildren(shown, false);
        return shown.size() == 1 ? shown[0] : nullptr;
    }
    static game::TipGift& Gifts() { return game::TipMgr::Instance().tipGift; }

    tf::Engine engine;
    game::MainWindow* hud = nullptr;
    int flights = 0;
};

// Tapping the tip shows the tree (the camera flies there) rather than the offer, and the tip
// stays for another look; the run's start and a new world take the tip away and hand it back
// to the gift timers, whose count of shown tips drops again, so gifts and trees keep coming.
TEST_F(TreeTipTest, TheTipShowsTheTreeStaysAndGoesBackWhenTheOfferEnds) {
    for (const game::SendType ending :
         {game::SendType::CloseMiniGameTip, game::SendType::NewWorld}) {
        SCOPED_TRACE(static_cast<int>(ending));
        Gifts().CreactTreeGame();
        Step();
        EXPECT_EQ(Gifts().curShowCount, 1);
        tf::Button* tip = ShownTip();
        ASSERT_NE(tip, nullptr);
        const int before = flights;
        tip->Click();
        tip->Click();
        Step();
        EXPECT_EQ(flights, before + 2);
        EXPECT_FALSE(game::WindowMgr::Instance().IsOpen<game::MiniGameStartWindow>());
        EXPECT_EQ(hud->tipPanelProxy.Count(), 1);

        game::Send::SendMsg(ending);
        Step();
        EXPECT_EQ(hud->tipPanelProxy.Count(), 0);
        EXPECT_EQ(ShownTip(), nullptr);
        EXPECT_EQ(Gifts().curShowCount, 0);
    }
}

}  // namespace
