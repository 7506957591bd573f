/*
 * Checks how raw pointer, scroll and key events become per-frame input state. Events are fed in
 * first and show up in the queries after the next BeginFrame, which also ends one-frame states
 * such as Began, Ended and key down.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace {

using tf::Input;
using tf::TouchPhase;

class InputTest : public ::testing::Test {
  protected:
    // Input is static, so touches and keys would otherwise carry over from the test before.
    void SetUp() override { Input::Reset(); }
};

TEST_F(InputTest, PhasesOfADragAndRelease) {
    Input::PointerDown(0, {10, 20});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown());
    Input::PointerMove(0, {15, 20});
    Input::PointerMove(0, {30, 25});  // collapses into one move
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Both moves count from the press: (30, 25) - (10, 20) = (20, 5).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(20, 5));
    EXPECT_FALSE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButton());
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::PointerUp(0, {30, 25});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp());
    // An ended touch is reported for one frame and then dropped.
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ATapBetweenTwoFramesIsNotLost) {
    Input::PointerDown(0, {5, 5});
    Input::PointerUp(0, {5, 5});
    Input::PointerDown(0, {7, 7});
    Input::PointerUp(0, {7, 7});
    int presses = 0, releases = 0;
    // A frame can report a press only once, so two presses need at least two frames. Six leave
    // room for the four events even at one event per frame.
    for (int i = 0; i < 6; ++i) {
        Input::BeginFrame();
        presses += Input::GetMouseButtonDown() ? 1 : 0;
        releases += Input::GetMouseButtonUp() ? 1 : 0;
    }
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 2);
}

TEST_F(InputTest, TwoFingersScrollAndKeys) {
    Input::PointerDown(0, {0, 0});
    Input::PointerDown(1, {100, 0});
    Input::Scroll(-1.5f);
    Input::KeyEvent(tf::Key::Escape, true);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), -1.5f);
    EXPECT_TRUE(Input::GetKeyDown(tf::Key::Escape));
    Input::BeginFrame();
    // The wheel delta and the key-down edge last one frame, while GetKey stays true because no
    // release was sent.
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 0.0f);
    EXPECT_FALSE(Input::GetKeyDown(tf::Key::Escape));
    EXPECT_TRUE(Input::GetKey(tf::Key::Escape));
}

}  // namespace
