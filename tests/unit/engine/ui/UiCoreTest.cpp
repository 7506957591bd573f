/*
 * Drives the UI through a real engine: the tests build canvases and rectangles, feed pointer
 * input, step frames and look at the outcome. The fixture sets a window of 540 by 960, half the
 * 1080 by 1920 reference layout, so one screen pixel is two layout units in nearly all of the
 * numbers below. Pointer positions and world corners are in pixels, while sizes and anchored
 * positions are in units. Input and layout changes are generally followed by Frame(), since the
 * engine processes them during a step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiSystem.h"

namespace {

using tf::GameObject;
using tf::RectTransform;

void ExpectNear2(glm::vec2 a, glm::vec2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

// Members are initialised in declaration order and before SetUp() runs, so the engine exists when
// canvasGo is created, and the canvas exists before the window size is set. The scale is therefore
// read after a frame.
class UiTest : public ::testing::Test {
  protected:
    void SetUp() override { tf::Input::SetScreenSize({540, 960}); }
    tf::Engine engine;
    GameObject* canvasGo = MakeCanvas("Canvas", 0);

    GameObject* MakeCanvas(const char* name, int order) {
        auto* go = GameObject::Create(name);
        go->AddComponent<RectTransform>();
        go->AddComponent<tf::Canvas>()->sortingOrder = order;
        return go;
    }
    // Both anchors sit at the same point, which makes the size delta the actual size of the box.
    // With different anchors it would be added to the stretched size instead.
    RectTransform* Box(const char* name, GameObject* parent, glm::vec2 size,
                       glm::vec2 anchor = {0.5f, 0.5f}, glm::vec2 pos = {0, 0}) {
        auto* go = GameObject::Create(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchors(anchor, anchor);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    tf::Image* Picture(const char* name, GameObject* parent, glm::vec2 size, glm::vec2 pos = {}) {
        return Box(name, parent, size, {0.5f, 0.5f}, pos)->gameObject().AddComponent<tf::Image>();
    }
    void Frame() { engine.Step(1.0 / 60.0); }
    // Press and release are split over two frames so that the button sees them as separate events.
    // A releaseAt that differs from at stands for a finger that slid away.
    void Tap(glm::vec2 at, glm::vec2 releaseAt) {
        tf::Input::PointerDown(0, at);
        Frame();
        tf::Input::PointerUp(0, releaseAt);
        Frame();
    }
};

TEST_F(UiTest, CanvasScalesTheReferenceLayoutToTheWindowAndAnchorsPlaceRects) {
    Frame();
    auto* canvas = canvasGo->GetComponent<tf::Canvas>();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    // The canvas keeps its size in reference units; the factor 540 / 1080 = 0.5 is applied on the
    // way to pixels.
    ExpectNear2(canvasGo->GetComponent<RectTransform>()->rect().size, {1080, 1920});

    // A 200×100 box in the top-right corner, 40 units in from each edge.
    RectTransform* corner = Box("Corner", canvasGo, {200, 100}, {1, 1}, {-140, -90});
    glm::vec2 c[4];
    corner->GetWorldCorners(c);
    // The centre is at (1080 - 140, 1920 - 90) = (940, 1830) units, so the box runs from (840,
    // 1780) to (1040, 1880). Index 0 is the bottom-left corner, 1 the top-left and 2 the
    // top-right.
    ExpectNear2(c[0], {(1080 - 240) * 0.5f, (1920 - 140) * 0.5f});  // screen pixels
    ExpectNear2(c[2], {(1080 - 40) * 0.5f, (1920 - 40) * 0.5f});

    // Stretched anchors with margins follow a resize of the window.
    RectTransform* bar = Box("Bar", canvasGo, {-100, 80}, {0, 0}, {0, 60});
    bar->SetAnchors({0, 0}, {1, 0});
    tf::Input::SetScreenSize({1080, 1920});
    Frame();
    // The anchors span the full width of 1080 and the size delta of -100 takes 50 off at either
    // end, which leaves 980. The window now matches the reference size, so the corner is the same
    // in pixels and units: x = 50, y = 60 - 80 / 2 = 20.
    ExpectNear2(bar->rect().size, {980, 80});
    bar->GetWorldCorners(c);
    ExpectNear2(c[0], {50, 20});
}

TEST_F(UiTest, LayoutGroupsArrangeActiveChildrenAndFittersSizeToContent) {
    RectTransform* list = Box("List", canvasGo, {400, 10});
    auto* v = list->gameObject().AddComponent<tf::VerticalLayoutGroup>();
    // The order is left, right, top, bottom. The children get a width of 400 - 10 - 10 = 380
    // because the group controls it, while their own heights of 100 and 60 are kept.
    v->padding = {10, 10, 20, 5};
    v->spacing = 8;
    v->childControlWidth = true;
    v->childForceExpandWidth = true;
    list->gameObject().AddComponent<tf::ContentSizeFitter>()->verticalFit =
        tf::ContentSizeFitter::FitMode::PreferredSize;
    RectTransform* a = Box("A", &list->gameObject(), {50, 100});
    // The height of 999 would show up at once in the fitted height below if an inactive child were
    // still counted, and so would a second spacing of 8.
    RectTransform* hidden = Box("Hidden", &list->gameObject(), {50, 999});
    hidden->gameObject().SetActive(false);
    RectTransform* b = Box("B", &list->gameObject(), {50, 60});
    Frame();
    EXPECT_FLOAT_EQ(list->rect().size.y, 20 + 100 + 8 + 60 + 5);
    ExpectNear2(a->rect().size, {380, 100});
    // Top-left corners stack downwards from the padding.
    glm::vec2 ca[4], cb[4], cl[4];
    a->GetWorldCorners(ca);
    b->GetWorldCorners(cb);
    list->GetWorldCorners(cl);
    // Corners are in pixels at scale 0.5, so the distances are doubled to compare them with
    // padding and spacing in units.
    EXPECT_NEAR((cl[1].y - ca[1].y) * 2, 20, 1e-3);
    EXPECT_NEAR((ca[0].y - cb[1].y) * 2, 8, 1e-3);
    EXPECT_NEAR((ca[0].x - cl[0].x) * 2, 10, 1e-3);

    RectTransform* grid = Box("Grid", canvasGo, {330, 400});
    auto* g = grid->gameObject().AddComponent<tf::GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(Box("Cell", &grid->gameObject(), {1, 1}));
    }
    Frame();
    // Three columns fit in 330: the fourth cell starts the second row.
    EXPECT_NEAR(cells[1]->anchoredPosition().x - cells[0]->anchoredPosition().x, 110, 1e-3);
    EXPECT_NEAR(cells[0]->anchoredPosition().y - cells[3]->anchoredPosition().y, 60, 1e-3);
    EXPECT_NEAR(cells[3]->anchoredPosition().x, cells[0]->anchoredPosition().x, 1e-3);
}

TEST_F(UiTest, RaycastsRunFrontToBackAndRespectGroupsMasksAndCanvasOrder) {
    tf::Image* back = Picture("Back", canvasGo, {400, 400});
    tf::Image* front = Picture("Front", canvasGo, {200, 200});
    GameObject* top = MakeCanvas("Top", 10);
    // The popup covers 250 to 350 units to the right of the centre, which is 125 to 175 pixels, so
    // a ray through the centre misses it and hits two images.
    tf::Image* popup = Picture("Popup", top, {100, 100}, {300, 0});
    Frame();
    std::vector<tf::Graphic*> hits;
    const glm::vec2 centre(270, 480);
    engine.ui().Raycast(centre, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], front);  // the later sibling is drawn on top
    EXPECT_EQ(hits[1], back);

    EXPECT_EQ(engine.ui().TopmostAt({270 + 150, 480}), &popup->gameObject());  // higher order

    // The front image is still drawn but lets the ray through to the one behind it. No frame is
    // needed in between: the query reads the flag as it stands.
    front->gameObject().AddComponent<tf::CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(engine.ui().TopmostAt(centre), &back->gameObject());

    // A mask clips what lies outside it.
    back->gameObject().AddComponent<tf::RectMask2D>();
    // As a child of Back it spans x from 300 to 400 and y from -350 to -250 units, entirely
    // outside the mask, which ends at 200 either way. The ray goes through its middle, so the
    // clipping alone explains the null result.
    tf::Image* outside = Picture("Outside", &back->gameObject(), {100, 100}, {350, -300});
    Frame();
    EXPECT_EQ(engine.ui().TopmostAt({270 + 175, 480 - 150}), nullptr);
    (void)outside;
    // The pointer state follows the events fed to Input, and no pointer event has come in yet. The
    // calls to TopmostAt() above don't count as one.
    EXPECT_FALSE(engine.ui().IsPointerOverGameObject());
    tf::Input::PointerMove(0, centre);
    Frame();
    EXPECT_TRUE(engine.ui().IsPointerOverGameObject());
}

TEST_F(UiTest, ButtonsClickOnReleaseOverThemselvesOnly) {
    tf::Image* img = Picture("Btn", canvasGo, {200, 100});
    auto* button = img->gameObject().AddComponent<tf::Button>();
    button->needScale = true;
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    Frame();
    // The button covers 100 by 50 pixels around the centre of the window, so on lies in its middle
    // and off near the window's corner.
    const glm::vec2 on(270, 480), off(10, 10);

    tf::Input::PointerDown(0, on);
    Frame();
    EXPECT_TRUE(button->pressed());
    for (int i = 0; i < 10; ++i) {
        Frame();  // the press-scale tween plays
    }
    // The tween has had eleven frames, about 0.18 s, to settle at 0.9 while the button is held.
    EXPECT_NEAR(button->transform().localScale().x, 0.9f, 1e-4);
    tf::Input::PointerUp(0, on);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->pressed());

    // A press alone doesn't count: the release must land on the button as well. The later taps
    // show that interactable can be switched while the button lives, and that a tap made in
    // between is not delivered afterwards.
    Tap(on, off);  // released elsewhere
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    Tap(on, on);
    EXPECT_EQ(clicks, 1);
    button->interactable = true;
    Tap(on, on);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, DraggingAListScrollsItAndDoesNotTapTheItemUnderTheFinger) {
    RectTransform* view = Box("View", canvasGo, {400, 300});
    view->gameObject().AddComponent<tf::Image>();
    view->gameObject().AddComponent<tf::RectMask2D>();
    // Anchor and pivot are both at the top edge, so position 0 shows the start of the list and a
    // growing y moves the content up. There are 900 - 300 = 600 units to scroll.
    RectTransform* content = Box("Content", &view->gameObject(), {400, 900}, {0.5f, 1}, {0, 0});
    content->SetPivot({0.5f, 1});
    auto* scroll = view->gameObject().AddComponent<tf::ScrollRect>();
    scroll->content = &content->gameObject();
    // content is assigned before this call, so it is in place for whatever Awake() does with it.
    scroll->Awake();
    tf::Image* item = Picture("Item", &content->gameObject(), {400, 100});
    item->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    // The item's middle is 150 units below the top of the content, which is the middle of the
    // 300-unit view, so a press at the centre of the window lands on it.
    item->rectTransform()->SetAnchoredPosition({0, -150});
    int clicks = 0;
    item->gameObject().AddComponent<tf::Button>()->AddListener([&] { ++clicks; });
    Frame();

    const glm::vec2 start(270, 480);
    tf::Input::PointerDown(0, start);
    Frame();
    for (int i = 1; i <= 10; ++i) {
        // The finger moves 10 pixels a frame and ends 100 above its start. That is past the view's
        // top edge, 75 pixels from the centre, yet the content keeps following.
        tf::Input::PointerMove(0, start + glm::vec2(0, 10.0f * i));
        Frame();
    }
    EXPECT_NEAR(content->anchoredPosition().y, 200.0f, 1e-3f);  // 100 px at scale 0.5
    tf::Input::PointerUp(0, start + glm::vec2(0, 100));
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(content->anchoredPosition().y, 200.0f);  // the flick carries on
    // 1 is the top of the list and the value falls on the way down.
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1.0f);

    for (int i = 0; i < 600; ++i) {
        Frame();  // inertia never carries it past the end
    }
    EXPECT_LE(content->anchoredPosition().y, 600.0f + 1e-3f);
}

TEST_F(UiTest, ImagesReadTheirSpritesFromTheAtlas) {
    // The library is one shared instance, so sprites left by an earlier test would otherwise still
    // be there.
    tf::SpriteAtlasLibrary::Instance().Clear();
    tf::Image* img = Picture("Coin", canvasGo, {10, 10});
    tf::LogCapture log;
    img->SetSprite("no_such_sprite_anywhere");
    EXPECT_EQ(img->spriteInfo(), nullptr);
    // The second read repeats the failed lookup. An image may ask for its sprite again and again,
    // and a missing one must not fill the log.
    EXPECT_EQ(img->spriteInfo(), nullptr);
    EXPECT_EQ(log.Count("no_such_sprite_anywhere"), 1);  // reported once
    // Values above the range are clamped to 1 rather than stored.
    img->SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f);
}

}  // namespace
