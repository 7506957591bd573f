#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Send.h"
#include "game/economy/CEOInfo.h"
#include "game/economy/CEOMgr.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/SceneAdItemMgr.h"
#include "game/economy/ScenenAdType.h"
#include "game/economy/TipGiftInfo.h"
#include "game/economy/TipInfo.h"
#include "game/economy/TipMgr.h"
#include "game/ui/framework/LanguageMgr.h"
#include "game/ui/framework/QuillMsgTipWindow.h"
#include "game/ui/framework/UIRootTwoD.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/hud/GainCoinCtrl.h"
#include "game/ui/hud/MainWindow.h"
#include "game/ui/windows/managers/CEOUpgradeWindow.h"
#include "game/ui/windows/managers/CEOWindow.h"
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
    // An object's rectangle on the screen: min x, min y, max x, max y in pixels.
    static glm::vec4 ScreenRect(const tf::GameObject& go) {
        glm::vec2 c[4];
        go.GetComponent<tf::RectTransform>()->GetWorldCorners(c);
        return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                std::max(c[0].y, c[2].y)};
    }
    static bool Overlap(const glm::vec4& a, const glm::vec4& b) {
        return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
    }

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

// However many managers are hired, with or without the timers and a tip under them, the left
// column stays clear of the world arrow and the spin button at its foot: the faces that do not
// fit give way to a "+N" chip. Faces still open their manager, the chip the managers window.
TEST_F(HudWindowsTest, TheLeftColumnFitsAboveTheArrowAndSpinWithEveryManagerHired) {
    const auto& managers = game::CEOMgr::Instance().Infos();
    const int all = static_cast<int>(managers.size());
    ASSERT_GE(all, 10);
    Windows().OpenWindow("MainWindow");
    game::MainWindow* hud = game::MainWindow::Instance();
    ASSERT_NE(hud, nullptr);
    Step();
    tf::GameObject* column = hud->gameObject().Find("Root/LeftPanel");
    tf::GameObject* arrow = hud->gameObject().Find("Root/BtnLast");
    tf::GameObject* spin = hud->gameObject().Find("Root/BtnSpin");
    ASSERT_TRUE(column != nullptr && arrow != nullptr && spin != nullptr);
    game::TipInfo tip(game::TipType::Guide);
    struct Case {
        int hired;
        bool timersAndTip;
    };
    for (const Case c : {Case{0, false}, Case{3, false}, Case{all, false}, Case{all, true},
                         Case{3, true}, Case{1, true}}) {
        SCOPED_TRACE(std::to_string(c.hired) +
                     (c.timersAndTip ? " hired, timers and a tip" : " hired"));
        for (int i = 0; i < all; ++i) {
            managers[static_cast<std::size_t>(i)]->SetLv(i < c.hired ? 1 : 0);
        }
        game::Send::SendMsg(game::SendType::CEOUpgrade, {});
        if (c.timersAndTip) {
            game::Send::SendMsg(game::SendType::AutoCollectOpen, {true});
            game::Send::SendMsg(game::SendType::SpeedBoostOpen, {true});
            if (hud->tipPanelProxy.Count() == 0) {
                game::Send::SendMsg(game::SendType::ShowTip, {static_cast<game::TipInfo*>(&tip)});
            }
        }
        Step();
        std::vector<tf::Button*> shown;
        column->GetComponentsInChildren<tf::Button>(shown, false);
        EXPECT_EQ(shown.size(),
                  static_cast<std::size_t>(1 + hud->ceoPanelProxy.ShownFaces() +
                                           (hud->ceoPanelProxy.MoreCount() > 0 ? 1 : 0) +
                                           (c.timersAndTip ? 1 : 0)));
        for (int p = 0; p < column->childCount(); ++p) {
            tf::GameObject* panel = column->GetChild(p);
            for (int i = 0; i < panel->childCount(); ++i) {
                tf::GameObject* row = panel->GetChild(i);
                if (row->activeInHierarchy()) {
                    const glm::vec4 r = ScreenRect(*row);
                    EXPECT_FALSE(Overlap(r, ScreenRect(*arrow))) << row->name();
                    EXPECT_FALSE(Overlap(r, ScreenRect(*spin))) << row->name();
                }
            }
        }
        const int faces = hud->ceoPanelProxy.ShownFaces();
        const int more = hud->ceoPanelProxy.MoreCount();
        EXPECT_EQ(faces + more, c.hired);
        if (!c.timersAndTip) {
            EXPECT_GE(faces, std::min(c.hired, 3));  // the column's room is used, not given up
        }
        EXPECT_NE(more, 1);  // a chip never takes the place of the one face it stands for
    }
    // Every manager hired, the timers and the tip shown: the chip opens the managers window and
    // the face above it that manager's own window.
    for (int i = 0; i < all; ++i) {
        managers[static_cast<std::size_t>(i)]->SetLv(1);
    }
    game::Send::SendMsg(game::SendType::CEOUpgrade, {});
    Step();
    ASSERT_GT(hud->ceoPanelProxy.MoreCount(), 0);
    tf::GameObject* chip = hud->gameObject().Find("Root/LeftPanel/CEO/CEOMore");
    ASSERT_NE(chip, nullptr);
    const glm::vec4 r = ScreenRect(*chip);
    tf::GameObject* hit = tf::UiSystem::Current()->TopmostAt({(r.x + r.z) / 2, (r.y + r.w) / 2});
    ASSERT_EQ(hit, chip);
    hit->GetComponent<tf::Button>()->Click();
    EXPECT_TRUE(Windows().IsOpen<game::CEOWindow>());
    Windows().CloseWindow<game::CEOWindow>();
    Step(15);
    std::vector<tf::Button*> faces;
    hud->gameObject().Find("Root/LeftPanel/CEO")->GetComponentsInChildren<tf::Button>(faces, false);
    ASSERT_GE(faces.size(), 3u);  // the panel's button, a face, the chip
    faces[1]->Click();
    EXPECT_TRUE(Windows().IsOpen<game::CEOUpgradeWindow>());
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

// The tip panel's buttons are made with the main screen, one for every tip that can be up at
// once: tips shown and tapped away take and give back those buttons, nothing new is made, and a
// button shown again carries its new tip's icon.
TEST_F(HudWindowsTest, TipButtonsAreMadeWithTheScreenAndReused) {
    Windows().OpenWindow("MainWindow");
    Step();
    game::MainWindow* main = game::MainWindow::Instance();
    ASSERT_NE(main, nullptr);
    tf::GameObject* templ = main->gameObject().Find("Root/LeftPanel/Tip/TipBtn");
    ASSERT_NE(templ, nullptr);
    game::TipMgr& tips = game::TipMgr::Instance();
    const auto& guides = tips.tipGuide.infoList;
    ASSERT_FALSE(guides.empty());
    game::TipGiftInfo* treasure = tips.tipGift.GetGiftTip(game::TipGiftType::GoldProduct);
    ASSERT_NE(treasure, nullptr);
    const int objects = tf::Scene::Current()->ObjectCount();
    const int most = tips.tipGift.maxShowCount + tips.tipGuide.maxShowCount;
    for (int i = 0; i < most; ++i) {
        game::Send::SendMsg(game::SendType::ShowTip,
                            {guides[static_cast<std::size_t>(i) % guides.size()].get()});
    }
    EXPECT_EQ(main->tipPanelProxy.Count(), most);
    EXPECT_EQ(tf::Scene::Current()->ObjectCount(), objects);
    // Tap the first shown button away, then offer the treasure: it takes that button.
    tf::GameObject* tapped = nullptr;
    for (int i = 0; i < templ->parent()->childCount() && tapped == nullptr; ++i) {
        tf::GameObject* child = templ->parent()->GetChild(i);
        if (child != templ && child->activeSelf()) {
            tapped = child;
        }
    }
    ASSERT_NE(tapped, nullptr);
    tapped->GetComponent<tf::Button>()->Click();
    EXPECT_FALSE(tapped->activeSelf());
    EXPECT_EQ(main->tipPanelProxy.Count(), most - 1);
    game::Send::SendMsg(game::SendType::ShowTip, {static_cast<game::TipInfo*>(treasure)});
    EXPECT_TRUE(tapped->activeSelf());
    EXPECT_EQ(tapped->Find("Icon")->GetComponent<tf::Image>()->sprite(), "Upgrade_Treasure");
    EXPECT_EQ(main->tipPanelProxy.Count(), most);
    EXPECT_EQ(tf::Scene::Current()->ObjectCount(), objects);
}

}  // namespace
