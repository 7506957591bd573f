#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Send.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/SceneAdItemMgr.h"
#include "game/economy/ScenenAdType.h"
#include "game/ui/framework/LanguageMgr.h"
#include "game/ui/framework/QuillMsgTipWindow.h"
#include "game/ui/framework/UIRootTwoD.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/hud/GainCoinCtrl.h"
#include "game/ui/hud/MainWindow.h"
#include "game/ui/windows/offers/RacingWindow.h"
#include "game/ui/windows/offers/SuctionWindow.h"
#include "game/ui/windows/offers/SuppliesWindow.h"
#include "unit/game/economy/EconomyFixture.h"

namespace {

using game::WindowMgr;

// The main screen's windows on a running engine in the smallest window the game supports.
class HudWindowsTest : public economy_test::EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Boot();
        Tutorial().SetTutorialProgress(game::TutorialType::End);
        game::SceneAdItemMgr::Instance().Init();
        game::LanguageMgr::Instance().Init();
        tf::Input::SetScreenSize({540.0f, 960.0f});
    }
    void Step(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            engine.Step(1.0 / 30.0);
        }
    }
    static WindowMgr& Windows() { return WindowMgr::Instance(); }

    tf::Engine engine;
};

constexpr const char* kWindows[] = {"MainWindow",      "TopDataWindow",   "OfficeWindow",
                                    "HireTruckWindow", "HireMagicWindow", "RacingWindow",
                                    "SuctionWindow",   "SuppliesWindow"};

// A finger needs 44 pixels: every shown button of the main screen's windows is at least that
// tall in a 540 x 960 window (the layouts scale down from their 1080 x 1920 design).
TEST_F(HudWindowsTest, EveryButtonIsAFingerTallInTheSmallestWindow) {
    for (const char* name : kWindows) {
        Windows().OpenWindow(name);
    }
    // The station panel, opened, with every kind's extras shown.
    tf::GameObject* panel = Windows().InstantiateUIPrefab("FloorUI");
    ASSERT_NE(panel, nullptr);
    panel->SetParent(game::UIRootTwoD::Get()->Layer(game::WindowType::Normal), false);
    panel->ForEachInTree([](tf::GameObject& go) { go.SetActive(true); });
    Step(20);
    std::vector<tf::Button*> panelButtons;
    panel->GetComponentsInChildren<tf::Button>(panelButtons, true);
    EXPECT_GE(panelButtons.size(), 5u);
    for (tf::Button* button : panelButtons) {
        glm::vec2 corners[4];
        button->gameObject().GetComponent<tf::RectTransform>()->GetWorldCorners(corners);
        EXPECT_GE(corners[1].y - corners[0].y, 44.0f) << "panel " << button->gameObject().name();
    }
    std::vector<tf::Button*> buttons;
    std::size_t checked = 0;
    float smallest = 1e9f;
    for (const char* name : kWindows) {
        game::BaseWindow* window = Windows().GetWindow(name);
        ASSERT_NE(window, nullptr) << name;
        window->gameObject().GetComponentsInChildren<tf::Button>(buttons, true);
        for (tf::Button* button : buttons) {
            auto* rect = button->gameObject().GetComponent<tf::RectTransform>();
            ASSERT_NE(rect, nullptr);
            glm::vec2 corners[4];
            rect->GetWorldCorners(corners);
            const float height = corners[1].y - corners[0].y;
            smallest = std::min(smallest, height);
            EXPECT_GE(height, 44.0f) << name << " " << button->gameObject().name();
        }
        checked += buttons.size();
    }
    EXPECT_GT(checked, 30u);
    EXPECT_LT(smallest, 60.0f);  // measured in window pixels, not layout units
}

// The offers are modal: wherever the player taps while one is up, the tap lands on the
// interface (the offer or the dimming mask), never on the world behind it.
TEST_F(HudWindowsTest, ATapNeverFallsThroughAnOfferOntoTheWorld) {
    Windows().OpenWindow("MainWindow");
    Windows().OpenWindow("TopDataWindow");
    for (const char* offer :
         {"OfficeWindow", "HireTruckWindow", "RacingWindow", "SuppliesWindow"}) {
        Windows().OpenWindow(offer);
        Step(15);
        tf::UiSystem* ui = tf::UiSystem::Current();
        ASSERT_NE(ui, nullptr);
        for (float x : {5.0f, 135.0f, 270.0f, 405.0f, 535.0f}) {
            for (float y : {5.0f, 240.0f, 480.0f, 720.0f, 955.0f}) {
                EXPECT_NE(ui->TopmostAt({x, y}), nullptr) << offer << " at " << x << "," << y;
            }
        }
        Windows().CloseWindow(offer);
        Step(15);
    }
    // Without an offer the middle of the screen belongs to the world again.
    EXPECT_EQ(tf::UiSystem::Current()->TopmostAt({270.0f, 480.0f}), nullptr);
}

// An offer hears only its own item's countdown: the other item's neither refreshes nor closes
// it; its own, once the boost is over, closes it.
TEST_F(HudWindowsTest, OfferWindowsFollowOnlyTheirOwnItem) {
    Windows().OpenWindow<game::RacingWindow>();
    Windows().OpenWindow<game::SuctionWindow>();
    Step();
    game::SceneAdItemMgr::Instance().StateWoodNewLine();
    game::Send::SendMsg(game::SendType::RefSceneTime, {game::ScenenAdType::NewLine});
    EXPECT_TRUE(Windows().IsOpen<game::RacingWindow>());
    EXPECT_TRUE(Windows().IsOpen<game::SuctionWindow>());
    EXPECT_TRUE(game::SuctionWindow::Instance()->Shown().time);
    EXPECT_EQ(game::SuctionWindow::Instance()->Shown().timeText, "02:00");
    game::Send::SendMsg(game::SendType::RefSceneTime, {game::ScenenAdType::CarSpeed});
    EXPECT_FALSE(Windows().IsOpen<game::RacingWindow>());  // no car-speed boost runs
    EXPECT_TRUE(Windows().IsOpen<game::SuctionWindow>());
}

// The supplies offer without its box's reward asks for no advertisement; it says there is none.
TEST_F(HudWindowsTest, SuppliesWithoutAnEventShowTheNoAdvertisementTip) {
    Windows().OpenWindow<game::SuppliesWindow>();
    Step();
    game::SuppliesWindow* supplies = game::SuppliesWindow::Instance();
    ASSERT_NE(supplies, nullptr);
    supplies->OnClickAd();
    EXPECT_TRUE(Windows().IsOpen<game::QuillMsgTipWindow>());
    EXPECT_TRUE(Windows().IsOpen<game::SuppliesWindow>());
}

// Reward coins burst out one after another and each flies to its counter, then is put away
// for the next burst; a currency the top bar has no counter for still flies, to the origin.
TEST_F(HudWindowsTest, RewardCoinsFlyOneByOneToTheirCounterAndAreReused) {
    Windows().OpenWindow("MainWindow");
    Windows().OpenWindow("TopDataWindow");
    Step();
    const int before = game::GainCoinCtrl::FlyingCount();
    game::Send::SendMsg(game::SendType::ShowFlyCoin,
                        {game::CurrencyType::Cash, glm::vec3(270.0f, 200.0f, 0.0f), 5});
    engine.Step(0.11);
    EXPECT_EQ(game::GainCoinCtrl::FlyingCount(), before + 3);  // at 0, 0.05 and 0.10 s
    Step(60);
    EXPECT_EQ(game::GainCoinCtrl::FlyingCount(), 0);
    game::Send::SendMsg(game::SendType::ShowFlyCoin,
                        {static_cast<game::CurrencyType>(7), glm::vec3(270.0f, 200.0f, 0.0f), 2});
    Step(60);
    EXPECT_EQ(game::GainCoinCtrl::FlyingCount(), 0);
}

}  // namespace
