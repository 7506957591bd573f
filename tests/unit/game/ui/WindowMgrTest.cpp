/*
 * Tests the window manager against small layouts written for each case, with probe windows that
 * record or count their callbacks. A window is built hidden from its layout on first request and
 * put under the layer its type selects; opening and closing then go through the manager, which
 * keeps openList, the mask pool and the window groups. Tests read the results from the window, the
 * manager or the captured log. Animated cases also step the engine, since OnOpen and OnClose come
 * only when the animation ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/TipInfo.h"
#include "game/ui/framework/BaseWindowWrapper.h"
#include "game/ui/framework/TipInfoWindow.h"
#include "game/ui/framework/UIRootTwoD.h"
#include "game/ui/framework/WindowInfo.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/popups/ActionSchedule.h"
#include "game/ui/popups/NewFloorWindow.h"

namespace game {

// A window that records its life cycle.
class ProbeWindow : public BaseWindowWrapper<ProbeWindow> {
  public:
    // Must match the class name: the layout is loaded from ui/Win_ plus this name, and its root
    // must carry the component of that name.
    static constexpr std::string_view kWindowName = "ProbeWindow";
    std::vector<std::string> calls;
    void InitCtrl() override { calls.push_back("InitCtrl"); }
    void OnPreOpen() override { calls.push_back("OnPreOpen"); }
    void OnOpen() override { calls.push_back("OnOpen"); }
    void InitMsg() override { calls.push_back("InitMsg"); }
    void ClearMsg() override { calls.push_back("ClearMsg"); }
    void OnPreClose() override { calls.push_back("OnPreClose"); }
    // The other hooks only record; this one must also call the base, whose own closing work would
    // be skipped otherwise.
    void OnClose() override {
        calls.push_back("OnClose");
        BaseWindow::OnClose();
    }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};
TF_REGISTER_COMPONENT(ProbeWindow)

// Plain windows for the group and mask cases.
#define TEST_WINDOW(Name)                                      \
    class Name : public BaseWindowWrapper<Name> {              \
      public:                                                  \
        static constexpr std::string_view kWindowName = #Name; \
    };                                                         \
    TF_REGISTER_COMPONENT(Name)
TEST_WINDOW(GroupA)
TEST_WINDOW(GroupB)
TEST_WINDOW(Plain1)
TEST_WINDOW(Plain2)
TEST_WINDOW(NoScriptWindow)
#undef TEST_WINDOW

// A tip pop-up on the shared base.
class ProbeTipWindow : public TipInfoWindow<ProbeTipWindow> {
  public:
    static constexpr std::string_view kWindowName = "ProbeTipWindow";
    int refreshes = 0;
    int oks = 0;
    void Refresh() override { ++refreshes; }
    void OnOKClick() override { ++oks; }
};
TF_REGISTER_COMPONENT(ProbeTipWindow)

namespace {

class WindowMgrTest : public ::testing::Test {
  protected:
    // Time scale and key state are static and would carry over to the next test. The singletons
    // are reset while engine and assets still exist, as members are destroyed after TearDown.
    void TearDown() override {
        tf::Time::Reset();
        tf::Input::Reset();
        ResetAllSingletons();
    }
    void Frames(int n, double dt = 0.05) {
        for (int i = 0; i < n; ++i) {
            engine.Step(dt);
        }
    }
    WindowMgr& mgr() { return WindowMgr::Instance(); }

    // Declared before the engine, so it is built first and destroyed last: the engine runs wholly
    // on the temporary folder.
    ui_test::UiAssets assets;
    tf::Engine engine;
};

TEST_F(WindowMgrTest, AWindowIsMadeHiddenOnceAndOpensUnderItsLayer) {
    assets.Window("ProbeWindow", {{"windowType", 1}});
    ProbeWindow* win = ProbeWindow::Instance();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->gameObject().name(), "Win_ProbeWindow");
    EXPECT_FALSE(win->gameObject().activeSelf());
    EXPECT_EQ(win->gameObject().parent()->name(), "ModalPanel");
    EXPECT_EQ(win->calls, std::vector<std::string>{"InitCtrl"});
    EXPECT_NE(win->gameObject().GetComponent<tf::CanvasGroup>(), nullptr);

    mgr().OpenWindow<ProbeWindow>();
    EXPECT_TRUE(win->gameObject().activeSelf());
    EXPECT_EQ(win->calls, (std::vector<std::string>{"InitCtrl", "OnPreOpen", "InitMsg", "OnOpen"}));
    EXPECT_EQ(mgr().openList, std::vector<std::string>{"ProbeWindow"});
    EXPECT_EQ(mgr().GetWindow<ProbeWindow>(), win);
}

TEST_F(WindowMgrTest, OpeningAnOpenWindowChangesNothing) {
    assets.Window("ProbeWindow", {});
    assets.Window("Plain1", {});
    mgr().OpenWindow<ProbeWindow>();
    // Opened second so that ProbeWindow is no longer the newest; a wrong move to the top would
    // then change its sibling index or the order in openList.
    mgr().OpenWindow<Plain1>();
    ProbeWindow* win = ProbeWindow::Instance();
    const int index = win->gameObject().GetSiblingIndex();
    mgr().OpenWindow<ProbeWindow>();
    EXPECT_EQ(win->Count("OnPreOpen"), 1);
    EXPECT_EQ(win->Count("InitMsg"), 1);
    EXPECT_EQ(win->gameObject().GetSiblingIndex(), index) << "not moved to the top";
    EXPECT_EQ(mgr().openList, (std::vector<std::string>{"ProbeWindow", "Plain1"}));
}

TEST_F(WindowMgrTest, AGroupClosesItsOtherOpenWindowsButGroupZeroNever) {
    assets.Window("GroupA", {{"group", 3}});
    assets.Window("GroupB", {{"group", 3}});
    assets.Window("Plain1", {});
    assets.Window("Plain2", {});
    mgr().OpenWindow<Plain1>();
    mgr().OpenWindow<Plain2>();
    mgr().OpenWindow<GroupA>();
    // Opening GroupB closes GroupA, as both are in group 3. The plain windows have no group, which
    // counts as 0, and stay open.
    mgr().OpenWindow<GroupB>();
    EXPECT_EQ(mgr().openList, (std::vector<std::string>{"Plain1", "Plain2", "GroupB"}));
    EXPECT_FALSE(GroupA::Instance()->gameObject().activeSelf());
    // The state machine closes groups 0 to 4 on every switch.
    for (int group = 0; group < 5; ++group) {
        mgr().CloseGroupWindow(group);
    }
    EXPECT_TRUE(mgr().openList.empty());
}

TEST_F(WindowMgrTest, ClosingANeverOpenedWindowMakesItHiddenAndDoesNothingElse) {
    assets.Window("ProbeWindow", {});
    // Closing looks the window up as opening does, so it is built and enters allList, but none of
    // the closing hooks run.
    mgr().CloseWindow<ProbeWindow>();
    ProbeWindow* win = ProbeWindow::Instance();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->calls, std::vector<std::string>{"InitCtrl"});
    EXPECT_FALSE(win->gameObject().activeSelf());
    EXPECT_EQ(mgr().allList.count("ProbeWindow"), 1u);
}

TEST_F(WindowMgrTest, MasksArePooledOnePerOpenMaskedWindow) {
    assets.Window("Plain1", {{"mask", true}});
    assets.Window("Plain2", {{"mask", true}});
    mgr().OpenWindow<Plain1>();
    mgr().OpenWindow<Plain2>();
    ASSERT_EQ(mgr().maskItemViewList.size(), 2u);
    BaseWindow* one = Plain1::Instance();
    BaseWindow* two = Plain2::Instance();
    ASSERT_NE(one->mask, nullptr);
    EXPECT_NE(one->mask, two->mask);
    // Each mask draws right behind its window.
    tf::GameObject* layer = one->gameObject().parent();
    EXPECT_EQ(one->mask->ItemGO->parent(), layer);
    // Siblings draw in index order, so the mask must be exactly one place before its window: above
    // whatever lies below, yet under the content.
    EXPECT_EQ(one->mask->ItemGO->GetSiblingIndex() + 1, one->gameObject().GetSiblingIndex());
    EXPECT_EQ(two->mask->ItemGO->GetSiblingIndex() + 1, two->gameObject().GetSiblingIndex());

    MaskItemView* freed = one->mask;
    mgr().CloseWindow<Plain1>();
    EXPECT_EQ(freed->State, UIMaskState::None);
    EXPECT_FALSE(freed->ItemGO->activeSelf());
    mgr().OpenWindow<Plain1>();
    EXPECT_EQ(mgr().maskItemViewList.size(), 2u) << "the freed mask is reused";
    EXPECT_EQ(one->mask, freed);
}

TEST_F(WindowMgrTest, StackedDialogsDimTheScreenOnceWithTheTopMask) {
    assets.Window("Plain1", {{"mask", true}, {"windowType", 1}});
    assets.Window("Plain2", {{"mask", true}, {"windowType", 1}});
    assets.Window("GroupA", {{"mask", true}, {"windowType", 2}});
    const auto shown = [](BaseWindow* w) {
        return w->mask != nullptr && w->mask->ItemGO->activeSelf();
    };
    mgr().OpenWindow<Plain1>();
    BaseWindow* one = Plain1::Instance();
    EXPECT_TRUE(shown(one)) << "one dialog dims as before";
    mgr().OpenWindow<Plain2>();
    BaseWindow* two = Plain2::Instance();
    EXPECT_FALSE(shown(one));
    EXPECT_TRUE(shown(two));
    EXPECT_EQ(one->mask->State, UIMaskState::Use) << "hidden, still held";

    // A tip's layer draws over the dialogs whatever the order of opening.
    mgr().CloseWindow<Plain2>();
    // Plain2 now opens last but on the lower layer, so a rule that took the newest mask would fail
    // here.
    mgr().OpenWindow<GroupA>();
    mgr().OpenWindow<Plain2>();
    EXPECT_TRUE(shown(GroupA::Instance()));
    EXPECT_FALSE(shown(one));
    EXPECT_FALSE(shown(two));

    // Closing the top one gives the dim back to the one below.
    mgr().CloseWindow<GroupA>();
    EXPECT_TRUE(shown(two));
    mgr().CloseWindow<Plain2>();
    EXPECT_TRUE(shown(one));
}

TEST_F(WindowMgrTest, ACloseWithoutAnimationHidesInTheSameCall) {
    // Type 0 has no animation, so OnClose and the hiding need no frame; the test never steps the
    // engine.
    assets.Window("ProbeWindow", {{"closeAnimType", 0}});
    mgr().OpenWindow<ProbeWindow>();
    mgr().CloseWindow<ProbeWindow>();
    ProbeWindow* win = ProbeWindow::Instance();
    EXPECT_FALSE(win->gameObject().activeSelf());
    EXPECT_EQ(win->Count("OnClose"), 1);
    EXPECT_FALSE(win->hasOpen);
}

TEST_F(WindowMgrTest, AnimationsRunOnUnscaledTimeAndEndInOnOpenOrOnClose) {
    struct Case {
        int anim;
        float startScale;
        float startAlpha;
    };
    // Each row gives the animation type, then the scale and alpha expected right after opening.
    // Type 1 keeps both at 1 and moves from defaultPos instead, 2 grows from scale 0, 3 fades in
    // from alpha 0, 4 does both, and 5 starts with the same values as 2.
    const Case cases[] = {{1, 1, 1}, {2, 0, 1}, {3, 1, 0}, {4, 0, 0}, {5, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anim);
        // Each round needs a window built anew from its own layout: the old object is destroyed at
        // the end of the loop and the manager is cleared here. Reusing the window would keep the
        // old animation type and the old call counts.
        mgr().Clear();
        assets.Window("ProbeWindow", {{"openAnimType", c.anim},
                                      {"closeAnimType", c.anim},
                                      {"animTime", 0.3},
                                      {"defaultPos", {0, -2000, 0}},
                                      {"openPos", {0, 0, 0}}});
        tf::Time::SetTimeScale(0.0f);  // the game is paused: windows still animate
        mgr().OpenWindow<ProbeWindow>();
        ProbeWindow* win = mgr().GetWindow<ProbeWindow>();
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(win->Count("OnOpen"), 0);
        EXPECT_FLOAT_EQ(win->transform().localScale().x, c.startScale);
        EXPECT_FLOAT_EQ(win->canvasGroup->alpha, c.startAlpha);
        if (c.anim == 1) {
            EXPECT_FLOAT_EQ(
                win->gameObject().GetComponent<tf::RectTransform>()->anchoredPosition().y,
                -2000.0f);
        }
        // 8 frames of 0.05 s are 0.4 s, just past the animTime of 0.3. With the time scale at 0,
        // scaled time would not advance at all and OnOpen would never come.
        Frames(8);
        EXPECT_EQ(win->Count("OnOpen"), 1);
        EXPECT_FLOAT_EQ(win->transform().localScale().x, 1.0f);
        EXPECT_FLOAT_EQ(win->canvasGroup->alpha, 1.0f);
        EXPECT_FLOAT_EQ(win->gameObject().GetComponent<tf::RectTransform>()->anchoredPosition().y,
                        0.0f);

        mgr().CloseWindow<ProbeWindow>();
        EXPECT_TRUE(win->gameObject().activeSelf()) << "visible until the close animation ends";
        Frames(8);
        EXPECT_EQ(win->Count("OnClose"), 1);
        EXPECT_FALSE(win->gameObject().activeSelf());
        tf::Time::SetTimeScale(1.0f);
        tf::Destroy(&win->gameObject());
        Frames(1);
    }
}

TEST_F(WindowMgrTest, ReopeningDuringTheCloseAnimationCancelsThatClose) {
    assets.Window("ProbeWindow", {{"closeAnimType", 2}, {"animTime", 0.3}});
    mgr().OpenWindow<ProbeWindow>();
    mgr().CloseWindow<ProbeWindow>();
    Frames(2);
    mgr().OpenWindow<ProbeWindow>();
    // The reopening comes 0.1 s into a 0.3 s close. These 10 frames add 0.5 s, well past the end
    // of that close, so a leftover of it would have called OnClose by now.
    Frames(10);
    ProbeWindow* win = ProbeWindow::Instance();
    EXPECT_EQ(win->Count("OnClose"), 0);
    EXPECT_TRUE(win->gameObject().activeSelf());
    EXPECT_TRUE(win->hasOpen);
}

TEST_F(WindowMgrTest, TheEmptyAreaButtonSitsBehindTheContentAndCloses) {
    assets.Window("ProbeWindow", {{"closeOnEmpty", true}, {"windowType", 1}});
    mgr().OpenWindow<ProbeWindow>();
    ProbeWindow* win = ProbeWindow::Instance();
    tf::GameObject* close = win->emptyClose.get();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->name(), "EmptyClose");
    // Index 0 is drawn first, so the full-size button lies under the window's other children and
    // does not cover their controls.
    EXPECT_EQ(close->GetSiblingIndex(), 0);
    close->GetComponent<tf::Button>()->Click();
    EXPECT_FALSE(win->hasOpen);
}

TEST_F(WindowMgrTest, AMissingLayoutIsLoggedAndOpeningAndClosingDoNothing) {
    tf::LogCapture log;
    mgr().OpenWindow<ProbeWindow>();
    mgr().CloseWindow<ProbeWindow>();
    // Two of each, because the failed open is not remembered: closing tries to load the layout
    // again and logs the same lines, even the one about opening.
    EXPECT_EQ(log.Count("Failed UIPrb_Local from ui/Win_ProbeWindow"), 2);
    EXPECT_EQ(log.Count("无法获得窗口ProbeWindow资源！"), 2);
    EXPECT_EQ(log.Count("open window fail window is null ProbeWindow"), 2);
    EXPECT_TRUE(mgr().openList.empty());
    // Read last, as Instance() tries to build an absent window itself and could add to the lines
    // counted above.
    EXPECT_EQ(ProbeWindow::Instance(), nullptr);
}

TEST_F(WindowMgrTest, ANewStationWindowThatCannotOpenDoesNotHoldUpTheQueuedPopUps) {
    tf::LogCapture log;
    bool offlineShown = false;
    // No NewFloorWindow layout exists here, so the open fails. Its turn in the schedule must end
    // all the same, or the action added next would wait behind it; the checks run without a frame
    // in between.
    NewFloorWindow::QueueOpen(nullptr);
    ActionSchedule::Instance().AddAction(ActionKey::OpenOfflineWindow, 5,
                                         [&offlineShown] { offlineShown = true; });
    EXPECT_EQ(log.Count("无法获得窗口NewFloorWindow资源！"), 1);
    EXPECT_TRUE(offlineShown);
}

TEST_F(WindowMgrTest, ALayoutWithoutItsWindowComponentIsRefused) {
    assets.Write("ui/Win_NoScriptWindow",
                 {{"name", "Win"}, {"components", {ui_test::UiAssets::Stretch()}}});
    tf::LogCapture log;
    mgr().OpenWindow<NoScriptWindow>();
    EXPECT_EQ(log.Count("预制上没有挂对应的脚本:NoScriptWindow"), 1);
    EXPECT_TRUE(mgr().openList.empty());
}

TEST_F(WindowMgrTest, EscapeClosesTheTopModalWindowOnly) {
    assets.Window("Plain1", {{"windowType", 1}});
    assets.Window("Plain2", {{"windowType", 1}});
    assets.Window("ProbeWindow", {{"windowType", 0}});
    mgr().OpenWindow<ProbeWindow>();
    mgr().OpenWindow<Plain1>();
    mgr().OpenWindow<Plain2>();
    // Press and release each get a frame, so the next call counts as a new key press rather than a
    // held key.
    const auto back = [this] {
        tf::Input::KeyEvent(tf::Key::Escape, true);
        Frames(1);
        tf::Input::KeyEvent(tf::Key::Escape, false);
        Frames(1);
    };
    back();
    EXPECT_EQ(mgr().openList, (std::vector<std::string>{"ProbeWindow", "Plain1"}));
    back();
    // Third press, with no modal window left: the type 0 window must not be closed in its place.
    back();
    EXPECT_EQ(mgr().openList, std::vector<std::string>{"ProbeWindow"}) << "the HUD layer stays";
}

TEST_F(WindowMgrTest, ATipWindowRefreshesOnOpeningWiresItsButtonsAndRecyclesItsTip) {
    const auto child = [](const char* name, nlohmann::json comps) {
        comps.push_back(ui_test::UiAssets::Stretch());
        return nlohmann::json{{"name", name}, {"components", comps}};
    };
    nlohmann::json bg = child("BG", nlohmann::json::array());
    // These are the controls the shared tip base looks up. A name missing here would log an error,
    // which the check for zero errors below would catch.
    bg["children"] = nlohmann::json::array(
        {child("btnClose", {{{"type", "Button"}}}),
         {{"name", "btnOK"},
          {"components", {ui_test::UiAssets::Stretch(), {{"type", "Button"}}}},
          {"children", {child("Text", {{{"type", "Text"}}})}}},
         child("title", {{{"type", "Text"}}}),
         child("icon", {{{"type", "Image"}}})});
    assets.Window("ProbeTipWindow", {{"windowType", 1}}, nlohmann::json::array({bg}));
    tf::LogCapture log;
    ProbeTipWindow* tip = ProbeTipWindow::Instance();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 0) << "every control found";
    TipInfo info(TipType::Gift);
    // Marked as in use first, so that canUse being true after the close can only come from
    // recycling.
    info.Use();
    tip->tipInfo = &info;
    mgr().OpenWindow<ProbeTipWindow>();
    EXPECT_EQ(tip->refreshes, 1);
    tip->btnOK->Click();
    EXPECT_EQ(tip->oks, 1);
    tip->btnClose->Click();
    EXPECT_FALSE(tip->hasOpen);
    EXPECT_TRUE(info.canUse) << "recycled on closing";
    EXPECT_EQ(tip->tipInfo, nullptr);
    // The button object still exists, so this click would raise oks to 2 if its handler had
    // stayed.
    tip->btnOK->Click();
    EXPECT_EQ(tip->oks, 1) << "unwired while closed";
}

}  // namespace
}  // namespace game
