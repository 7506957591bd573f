/*
 * Checks that the font lookup finds two different font files on disk without logging an error, and
 * that an unknown family gives an empty result instead of some other font.
 */
#include "platform/text/FontLibrary.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

TEST(FontLibrary, FindsBothGameFontsWithoutErrors) {
    tf::LogCapture log;
    const auto fonts = tf::platform::FontLibrary::Locate();
    ASSERT_TRUE(fonts);
    EXPECT_TRUE(std::filesystem::exists(fonts->Main().path));
    EXPECT_TRUE(std::filesystem::exists(fonts->Thai().path));
    EXPECT_NE(fonts->Main().path, fonts->Thai().path);
    EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 0);
}

TEST(FontLibrary, AnUnknownFamilyIsNotSubstituted) {
    EXPECT_FALSE(tf::platform::FontLibrary::Find("Timberflow Missing Sans"));
}

}  // namespace
