/*
 * Exercises interface components one at a time: a vertical layout, a press-sensitive button, and
 * two free functions that read a screen's shape and an Android API level. The component tests
 * build a small object tree from inline prefab JSON, call the component directly and then read
 * back transforms or sprites. The free functions take plain values, so their test uses no fixture.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/components/FreeVerticalLayoutGroup.h"
#include "game/ui/framework/components/ScaleButton.h"
#include "game/ui/framework/components/ScreenShape.h"
#include "support/InlinePrefab.h"

namespace {

using InterfaceComponentsTest = tf::test::InlinePrefabTest;

TEST_F(InterfaceComponentsTest, TheFreeVerticalLayoutStacksOnlyTheChildrensY) {
    // A: anchored and pivoted at its top; B: anchored at the top, pivoted in its middle; C:
    // anchored in the parent's middle. Each top edge sits below the previous bottom edge.
    tf::GameObject* root = Load(R"({"name": "List", "components": [
        {"type": "RectTransform", "sizeDelta": [400, 600]},
        {"type": "FreeVerticalLayoutGroup", "padding": [0, 0, 20, 0], "spacing": 10}],
      "children": [
        {"name": "A", "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
          "pivot": [0.5, 1], "sizeDelta": [300, 100], "anchoredPosition": [15, 0]}]},
        {"name": "B", "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
          "sizeDelta": [120, 50], "anchoredPosition": [-40, 0]}]},
        {"name": "C", "components": [{"type": "RectTransform", "sizeDelta": [200, 80]}]}]})");
    ASSERT_NE(root, nullptr);
    auto* layout = root->GetComponent<game::FreeVerticalLayoutGroup>();
    struct Expect {
        const char* name;
        glm::vec2 position;
        glm::vec2 size;
    };
    const auto check = [&](std::initializer_list<Expect> expected) {
        // Arrange runs on each check because a child's size may have changed since the last one.
        layout->Arrange();
        for (const Expect& e : expected) {
            const auto* rt = root->Find(e.name)->GetComponent<tf::RectTransform>();
            EXPECT_EQ(rt->anchoredPosition(), e.position) << e.name;
            EXPECT_EQ(rt->sizeDelta(), e.size) << e.name;
        }
    };
    // Worked from the parent's top: A starts at the padding of 20 and ends at 120. B spans 130 to
    // 180, so its middle is at -155. C spans 190 to 270 with its middle at -230, and measuring
    // from the parent's middle adds half of 600, giving 70. The x values and sizes stay as
    // authored.
    check({{"A", {15, -20}, {300, 100}}, {"B", {-40, -155}, {120, 50}}, {"C", {0, 70}, {200, 80}}});
    // A list that grows keeps its top and pushes the others down.
    root->Find("A")->GetComponent<tf::RectTransform>()->SetSizeDelta({300, 300});
    // A now ends at 320, so B's middle falls at 330 + 25 = 355 and C's at 390 + 40 = 430, which is
    // -130 from the parent's middle.
    check({{"A", {15, -20}, {300, 300}}, {"B", {-40, -355}, {120, 50}}, {"C", {0, -130}, {200, 80}}});
}

TEST_F(InterfaceComponentsTest, APressedButtonEasesDownAndShowsItsPressedSprite) {
    tf::GameObject* go = Load(R"({"name": "Buy", "scale": [2, 2, 2], "components": [
        {"type": "RectTransform"}, {"type": "Image", "sprite": "btn_green"},
        {"type": "ScaleButton", "pressedSprite": "btn_green_pressed"}]})");
    ASSERT_NE(go, nullptr);
    auto* button = go->GetComponent<game::ScaleButton>();
    auto* image = go->GetComponent<tf::Image>();
    tf::PointerEventData e;
    button->OnPointerDown(e);
    EXPECT_EQ(image->sprite(), "btn_green_pressed");
    // Ten steps of 0.02 advance 0.2 seconds, enough for the ease to finish; the sprite, by
    // contrast, has changed before any step runs.
    for (int i = 0; i < 10; ++i) {
        engine.Step(0.02);
    }
    EXPECT_NEAR(go->transform().localScale().x, 1.9f, 1e-4f);
    button->OnPointerUp(e);
    EXPECT_EQ(image->sprite(), "btn_green");
    for (int i = 0; i < 10; ++i) {
        engine.Step(0.02);
    }
    // Release returns to the authored scale of 2, not to 1, so the button has to remember the
    // scale it started with.
    EXPECT_NEAR(go->transform().localScale().x, 2.0f, 1e-4f);
}

TEST(ScreenShape, ScreensAreClassedByTheirShapeAndAndroidLevelsRead) {
    // The argument is width over height: 0.75, 0.5625 and about 0.46, from widest to narrowest.
    EXPECT_EQ(game::ClassifyScreen(3.0f / 4.0f), game::ScreenClass::Ipad);
    EXPECT_EQ(game::ClassifyScreen(9.0f / 16.0f), game::ScreenClass::Phone);
    EXPECT_EQ(game::ClassifyScreen(9.0f / 19.5f), game::ScreenClass::PhoneX);
    // The level comes from the number after "API-", not from the OS version before it, and text
    // without that marker gives 0.
    EXPECT_EQ(game::ApiLevelFrom("Android OS 9 / API-28 (PPR1.180610.011)"), 28);
    EXPECT_EQ(game::ApiLevelFrom("Android OS 8.1.0 / API-27 (OPM1)"), 27);
    EXPECT_EQ(game::ApiLevelFrom("Linux 6.1 Debian"), 0);
}

}  // namespace
