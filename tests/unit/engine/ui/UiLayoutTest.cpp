/*
 * Guards a layout that updates only what changed, from both sides: too little work leaves stale
 * rectangles, too much moves transforms for nothing. Build() makes a small screen whose parts
 * depend on each other, and CornersOf() turns it into plain numbers to compare. One test applies a
 * change to a screen that is already laid out and compares it with a screen that had the change
 * before its first frame. The other counts transform versions over a frame without changes.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using tf::GameObject;
using tf::RectTransform;

// A small screen: a bar stretched along the top of the canvas, and a column that fits its
// content (a label, a badge that starts hidden, a footer with a stretched child).
struct Screen {
    RectTransform* bar;
    RectTransform* column;
    tf::Text* label;
    GameObject* badge;
    RectTransform* footer;
    RectTransform* footerFill;

    // The order matters: corners, versions and names are matched by index in the tests. The badge
    // is listed even while it is inactive.
    std::vector<RectTransform*> All() const {
        return {bar,    column,    label->rectTransform(), badge->GetComponent<RectTransform>(),
                footer, footerFill};
    }
};

// On an axis where the anchors differ, size is added to the stretched length: 0 fills the parent
// exactly and -4 leaves the child 4 units smaller. Where they coincide it is the plain size.
RectTransform* Box(const char* name, GameObject* parent, glm::vec2 size, glm::vec2 anchorMin,
                   glm::vec2 anchorMax) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(size);
    return rt;
}

Screen Build() {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<tf::Canvas>();
    Screen s{};
    s.bar = Box("Bar", canvas, {0, 120}, {0, 1}, {1, 1});
    // The 10 by 10 given here and to the column's children is a placeholder: the fitter sizes the
    // column, and the group sizes the children from their preferred sizes.
    s.column = Box("Column", canvas, {10, 10}, {0, 1}, {0, 1});
    auto* v = s.column->gameObject().AddComponent<tf::VerticalLayoutGroup>();
    v->padding = {12, 12, 8, 8};
    v->spacing = 6;
    v->childControlWidth = true;
    v->childControlHeight = true;
    auto* fit = s.column->gameObject().AddComponent<tf::ContentSizeFitter>();
    fit->horizontalFit = tf::ContentSizeFitter::FitMode::PreferredSize;
    fit->verticalFit = tf::ContentSizeFitter::FitMode::PreferredSize;
    s.label = Box("Label", &s.column->gameObject(), {10, 10}, {0, 1}, {0, 1})
                  ->gameObject()
                  .AddComponent<tf::Text>();
    s.label->SetText("Gold");
    s.badge = &Box("Badge", &s.column->gameObject(), {10, 10}, {0, 1}, {0, 1})->gameObject();
    // Wider than the footer's 80, so that switching the badge on can change the column's width as
    // well as its height: with padding the column must then be at least 300 + 12 + 12 = 324 wide.
    s.badge->AddComponent<tf::LayoutElement>()->preferredWidth = 300;
    s.badge->GetComponent<tf::LayoutElement>()->preferredHeight = 40;
    s.badge->SetActive(false);
    s.footer = Box("Footer", &s.column->gameObject(), {10, 10}, {0, 1}, {0, 1});
    s.footer->gameObject().AddComponent<tf::LayoutElement>()->preferredWidth = 80;
    s.footer->gameObject().GetComponent<tf::LayoutElement>()->preferredHeight = 30;
    // Not part of the column's group, it follows the footer through its anchors. At a footer
    // height of 30 it is 26 high, so a footer resized to 90 must carry it along to 86.
    s.footerFill = Box("Fill", &s.footer->gameObject(), {-4, -4}, {0, 0}, {1, 1});
    return s;
}

using Corners = std::array<glm::vec2, 4>;

// Copies the values out, so a list taken before a change is unaffected by later frames.
std::vector<Corners> CornersOf(const Screen& s) {
    std::vector<Corners> out;
    for (RectTransform* rt : s.All()) {
        Corners c;
        rt->GetWorldCorners(c.data());
        out.push_back(c);
    }
    return out;
}

// apply runs on two different screens, so it must work from its argument or from global input and
// keep nothing between calls.
struct Change {
    const char* name;
    std::function<void(Screen&)> apply;
};

// After a change and one frame, every rectangle sits where a screen built with the change from
// the start puts it: a layout that skips work it thinks is done shows up here as a stale rect.
TEST(UiLayoutTest, AChangedInputReLaysWhatDependsOnIt) {
    const std::vector<Change> changes = {
        {"text grows the column", [](Screen& s) { s.label->SetText("Gold 1,000,000,000"); }},
        {"font size grows the column", [](Screen& s) { s.label->SetFontSize(64); }},
        {"activated child joins the column", [](Screen& s) { s.badge->SetActive(true); }},
        {"child size reshapes the column and its grandchild",
         [](Screen& s) {
             s.footer->gameObject().GetComponent<tf::LayoutElement>()->preferredHeight = 90;
         }},
        {"screen size refits everything",
         [](Screen&) {
             tf::Input::SetScreenSize({720, 960});
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // The window size is global and outlives the engine. The last case leaves it at 720 by
        // 960, so each round sets it again before anything is built.
        tf::Input::SetScreenSize({540, 960});
        tf::Engine engine;
        Screen changed = Build();
        engine.Step(1.0 / 60.0);
        // The first layout has to be finished here. Without it the change would meet a screen that
        // was never laid out, and both sides of the comparison would take the same path.
        const std::vector<Corners> before = CornersOf(changed);
        change.apply(changed);
        engine.Step(1.0 / 60.0);
        const std::vector<Corners> after = CornersOf(changed);
        // If a change had no visible effect, a layout that ignored it would pass as well.
        EXPECT_NE(before, after) << "the change moves nothing: the case tests nothing";

        // The second screen lives in the same engine but under a canvas of its own, so neither
        // takes part in the other's layout. The change comes before its first frame, which means
        // there is no earlier result it could reuse.
        Screen fresh = Build();
        change.apply(fresh);
        engine.Step(1.0 / 60.0);
        const std::vector<Corners> expected = CornersOf(fresh);
        const auto names = changed.All();
        for (std::size_t i = 0; i < after.size(); ++i) {
            for (std::size_t k = 0; k < 4; ++k) {
                EXPECT_NEAR(after[i][k].x, expected[i][k].x, 1e-3) << names[i]->gameObject().name();
                EXPECT_NEAR(after[i][k].y, expected[i][k].y, 1e-3) << names[i]->gameObject().name();
            }
        }
    }
    // Puts the shared window size back for tests that run later in the same process.
    tf::Input::SetScreenSize({540, 960});
}

// Once laid out, a frame in which nothing changed moves no transform (renderers re-upload
// what moved, so a layout that rewrites placements costs them every frame).
TEST(UiLayoutTest, AnUnchangedFrameMovesNothing) {
    tf::Input::SetScreenSize({540, 960});
    tf::Engine engine;
    Screen s = Build();
    s.badge->SetActive(true);
    engine.Step(1.0 / 60.0);
    // Two frames let the layout settle before the versions are recorded, so that work left over
    // from building isn't mistaken for needless work.
    engine.Step(1.0 / 60.0);
    std::vector<unsigned> versions;
    for (RectTransform* rt : s.All()) {
        versions.push_back(rt->transform().version());
    }
    engine.Step(1.0 / 60.0);
    const auto all = s.All();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The version tells whether a transform was moved at all; corners would look the same if
        // it had been moved and put back within the frame.
        EXPECT_EQ(all[i]->transform().version(), versions[i]) << all[i]->gameObject().name();
    }
}

}  // namespace
