#include <gtest/gtest.h>

#include "game/world/aditem/FlyWoodBoxClock.h"

namespace {

using game::FlyWoodBoxClock;

// The box counts only once it is on the water, so a Train world's box that is still flying in
// lives its full minute after it lands.
TEST(FlyWoodBoxClockTest, ExpiresSixtySecondsAfterArrivalShrinkingForTheLastFive) {
    FlyWoodBoxClock clock;
    clock.Start();
    for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(clock.Update(0.25f, false));
    }
    EXPECT_EQ(clock.CurTime(), 0.0f);
    int frames = 0;
    while (!clock.Update(0.25f, true)) {
        ++frames;
        ASSERT_LT(frames, 1000);
        if (clock.CurTime() < 55.0f) {
            ASSERT_EQ(clock.Scale(), 1.0f);
        }
    }
    EXPECT_EQ(frames, 239);  // the 240th quarter second
    EXPECT_EQ(clock.Scale(), 0.0f);
    EXPECT_FALSE(clock.Update(0.25f, true));  // expires once
}

TEST(FlyWoodBoxClockTest, BobsSmoothlyBetweenOneAndTwo) {
    FlyWoodBoxClock clock;
    clock.Start();
    float last = clock.BobHeight();
    EXPECT_EQ(last, 1.0f);
    for (int i = 0; i < 200; ++i) {
        clock.Update(0.1f, true);
        const float h = clock.BobHeight();
        EXPECT_GE(h, 1.0f);
        EXPECT_LE(h, 2.0f);
        EXPECT_NEAR(h, last, 0.021f);  // no jump at the turns
        last = h;
    }
}

}  // namespace
