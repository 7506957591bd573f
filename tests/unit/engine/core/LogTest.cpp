/*
 * Checks that log captures nest: lines go to the innermost one alive, and the outer one takes over
 * again when the inner is destroyed.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

TEST(Log, CaptureSeesLinesWithLevelsAndNests) {
    tf::LogCapture outer;
    tf::Log("outer line");
    {
        tf::LogCapture inner;
        tf::LogWarning("inner warning");
        tf::LogError("inner error");
        EXPECT_EQ(inner.Lines().size(), 2u);
        EXPECT_EQ(inner.CountAt(tf::LogLevel::Error), 1);
    }
    tf::Log("outer again");
    EXPECT_EQ(outer.Count("outer"), 2);
    EXPECT_FALSE(outer.Contains("inner"));
}
