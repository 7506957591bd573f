/*
 * Checks that the tutorial hand is visible just while the button it points at would really take a
 * tap. Two small windows are written as test assets, one with a button and a hand, the other a
 * dialog with a mask, and the window manager opens and closes them. The engine is stepped in
 * frames of 0.05 s, so the 0.3 s window animations take about six frames and the test can look at
 * the hand in the middle of one as well as after it.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/tutorial/TutorialHand.h"
#include "game/ui/framework/BaseWindowWrapper.h"
#include "game/ui/framework/WindowMgr.h"
#include "unit/game/ui/UiTestAssets.h"

namespace game {

// Has no behaviour of its own; the name ties it to the asset of the same name that SetUp writes.
// CoverWindow works the same way.
class HandWindow : public BaseWindowWrapper<HandWindow> {
  public:
    static constexpr std::string_view kWindowName = "HandWindow";
};
TF_REGISTER_COMPONENT(HandWindow)

class CoverWindow : public BaseWindowWrapper<CoverWindow> {
  public:
    static constexpr std::string_view kWindowName = "CoverWindow";
};
TF_REGISTER_COMPONENT(CoverWindow)

namespace {

// Describes a box of w by h, offset by x and y from its parent's middle. Both anchors lie on the
// same point, so sizeDelta is the full size and not a margin.
nlohmann::json Box(int w, int h, int x, int y) {
    return {{"type", "RectTransform"},
            {"anchorMin", {0.5, 0.5}},
            {"anchorMax", {0.5, 0.5}},
            {"sizeDelta", {w, h}},
            {"anchoredPosition", {x, y}}};
}
// An image that catches taps. The mask and the button carry it, while the hand's own image is
// declared without it.
const nlohmann::json kHit = {{"type", "Image"}, {"raycastTarget", true}};

// A hand points at a button of a window that pops in over 0.3 s; a dialog with a dimming mask
// (which takes every tap) can open over it.
class TutorialHandTargetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tf::Input::SetScreenSize({540, 960});
        assets.Write(
            "ui/Prefab/WindowMask",
            {{"name", "WindowMask"}, {"components", {ui_test::UiAssets::Stretch(), kHit}}});
        // The hand object starts inactive, and the test switches it on as a tutorial step would.
        // Its box is centred at x 200 and 100 wide, so it begins at 150, just where the 300 wide
        // button ends: the hand sits beside its button, not on top of it.
        assets.Window(
            "HandWindow", {{"windowType", 1}, {"openAnimType", 2}, {"animTime", 0.3}},
            {{{"name", "btnGo"}, {"components", {Box(300, 150, 0, 0), kHit, {{"type", "Button"}}}}},
             {{"name", "Click"},
              {"active", false},
              {"components",
               {Box(100, 100, 200, -120), {{"type", "Image"}}, {{"type", "TutorialHand"}}}}}});
        assets.Window("CoverWindow",
                      {{"windowType", 1}, {"mask", true}, {"closeAnimType", 2}, {"animTime", 0.3}});
    }
    void TearDown() override {
        // Time and input are static state shared with other tests, so they are reset along with
        // the singletons.
        tf::Time::Reset();
        tf::Input::Reset();
        ResetAllSingletons();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Step(0.05);
        }
    }

    ui_test::UiAssets assets;
    tf::Engine engine;
};

TEST_F(TutorialHandTargetTest, AHandShowsOnlyWhileItsButtonTakesATap) {
    auto& windows = WindowMgr::Instance();
    windows.OpenWindow<HandWindow>();
    HandWindow* window = HandWindow::Instance();
    tf::GameObject* click = window->gameObject().Find("Root/Click");
    ASSERT_NE(click, nullptr);
    click->SetActive(true);
    auto* hand = click->GetComponent<TutorialHand>();
    auto* picture = click->GetComponent<tf::Image>();
    auto* button = window->gameObject().Find("Root/btnGo")->GetComponent<tf::Button>();

    // Two frames are 0.1 s of the 0.3 s opening. The six that follow bring it to 0.4 s, past the
    // end.
    Frames(2);
    EXPECT_FALSE(hand->IsShown()) << "the window is still popping in";
    EXPECT_FALSE(picture->enabled());
    Frames(6);
    EXPECT_TRUE(hand->IsShown());
    EXPECT_TRUE(picture->enabled());

    button->interactable = false;
    Frames(1);
    EXPECT_FALSE(hand->IsShown()) << "a button that does not answer";
    button->interactable = true;
    Frames(1);
    EXPECT_TRUE(hand->IsShown());

    windows.OpenWindow<CoverWindow>();
    Frames(1);
    EXPECT_FALSE(hand->IsShown()) << "under a dialog's mask";
    windows.CloseWindow<CoverWindow>();
    // Again 0.1 s into a 0.3 s animation: asking for the close is not enough, the hand waits until
    // the dialog has gone.
    Frames(2);
    EXPECT_FALSE(hand->IsShown()) << "the dialog is still closing over it";
    Frames(6);
    EXPECT_TRUE(hand->IsShown());

    // Turned off and on again by the step's code: hidden until its button is checked again.
    click->SetActive(false);
    EXPECT_TRUE(picture->enabled()) << "left as authored while off";
    click->SetActive(true);
    // No frame has run since the object came back on, so the earlier visible state must not be
    // carried over.
    EXPECT_FALSE(hand->IsShown());
    Frames(1);
    EXPECT_TRUE(hand->IsShown());
}

}  // namespace
}  // namespace game
