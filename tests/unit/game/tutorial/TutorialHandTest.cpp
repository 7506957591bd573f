/*
 * Drives the tutorial hand's tap animation by hand, without an engine, by setting the frame time
 * and calling its update directly. A hand with a flat picture shifts and shrinks that picture,
 * while a modelled one lowers its own root. Both tests stop at 0.4 of the period, where the tap
 * curve is at its full value of 1, and then check that hiding the hand restores the rest pose.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/TutorialHand.h"

namespace {

class TutorialHandTest : public ::testing::Test {
  protected:
    void SetUp() override { tf::Scene::SetCurrent(&scene_); }
    void TearDown() override {
        // Clears the current scene before the member it points to is destroyed.
        tf::Scene::SetCurrent(nullptr);
        tf::Time::Reset();
    }
    // The hand must run on unscaled time. If it used the scaled value, a step of 0.4 of a period
    // would count as 1.6 and miss the peak.
    void Step(float seconds) {
        tf::Time::Mutable().unscaledDeltaTime = seconds;
        tf::Time::Mutable().deltaTime = seconds * 4.0;  // a sped-up world must not matter
        hand_->Update();
    }
    // Set by each test that uses the fixture, and needed before the first Step.
    game::TutorialHand* hand_ = nullptr;
    tf::Scene scene_;
};

// A flat hand's picture reaches up and left by the given share of its width at the middle of
// its tap, is back at rest after a whole tap, and is left at rest when the hand is hidden.
TEST_F(TutorialHandTest, AFlatHandTapsTowardsTheTopLeftAndComesBack) {
    tf::GameObject* root = tf::GameObject::Create("UI_Hand");
    tf::GameObject* img = tf::GameObject::Create("Img", root);
    auto* rect = img->AddComponent<tf::RectTransform>();
    rect->SetSizeDelta({110.0f, 110.0f});
    // A rest position away from zero shows that the hand returns to where it was laid out, not to
    // the origin.
    rect->SetAnchoredPosition({3.0f, 4.0f});
    hand_ = root->AddComponent<game::TutorialHand>();
    hand_->OnEnable();
    Step(hand_->period * 0.4f);
    const glm::vec2 reached = rect->anchoredPosition() - glm::vec2(3.0f, 4.0f);
    EXPECT_LT(reached.x, -5.0f);
    EXPECT_GT(reached.y, 10.0f);
    // The reach is a share of the picture's width, measured along the diagonal and not per axis.
    EXPECT_NEAR(glm::length(reached), hand_->reach * 110.0f, 0.01f);
    EXPECT_LT(img->transform().localScale().x, 1.0f);
    // 0.4 and 0.6 add up to one whole period.
    Step(hand_->period * 0.6f);
    EXPECT_NEAR(rect->anchoredPosition().x, 3.0f, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition().y, 4.0f, 1e-3f);
    // Moves into the next tap first, so that hiding has a real shift and a smaller scale to undo.
    Step(hand_->period * 0.4f);
    hand_->OnDisable();
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(3.0f, 4.0f));
    EXPECT_EQ(img->transform().localScale(), glm::vec3(1.0f));
}

TEST_F(TutorialHandTest, AModelledHandDipsTowardsWhatIsBelow) {
    tf::GameObject* root = tf::GameObject::Create("UI_Hand");
    tf::GameObject::Create("Palm", root);
    root->transform().SetLocalPosition({0.0f, 9.0f, 0.0f});
    hand_ = root->AddComponent<game::TutorialHand>();
    hand_->OnEnable();
    // At the peak the whole dip is taken off the height of 9.
    Step(hand_->period * 0.4f);
    EXPECT_NEAR(root->transform().localPosition().y, 9.0f - hand_->dip, 1e-4f);
    hand_->OnDisable();
    EXPECT_NEAR(root->transform().localPosition().y, 9.0f, 1e-5f);
}

TEST(TutorialHandCurve, ReachesQuicklyHoldsAndEasesBack) {
    EXPECT_EQ(game::TutorialHand::TapCurve(0.0f), 0.0f);
    EXPECT_EQ(game::TutorialHand::TapCurve(0.4f), 1.0f);
    EXPECT_GT(game::TutorialHand::TapCurve(0.2f), 0.4f);
    EXPECT_GT(game::TutorialHand::TapCurve(0.6f), game::TutorialHand::TapCurve(0.9f));
    // Ending at the value it starts from lets one tap follow another without a jump.
    EXPECT_NEAR(game::TutorialHand::TapCurve(1.0f), 0.0f, 1e-6f);
}

}  // namespace
