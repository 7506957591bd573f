/*
 * Gives each text test its own shaper, metrics and atlas over the installed fonts; a missing font
 * fails the fatal check in SetUp, so the test body does not run.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/SdlFontMetrics.h"
#include "platform/text/TextShaper.h"

namespace tf::test {

// The real fonts, shaper, metrics and a fresh atlas, as the game sets them up.
class TextFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto fonts = tf::platform::FontLibrary::Locate();
        ASSERT_TRUE(fonts) << "the game fonts must be installed (tools/setup.sh)";
        shaper = tf::platform::TextShaper::Create(*fonts);
        ASSERT_NE(shaper, nullptr);
        metrics = std::make_unique<tf::platform::SdlFontMetrics>(*shaper);
        atlas = std::make_unique<tf::platform::GlyphAtlas>(*shaper, *metrics);
    }

    // Declared in the order they are built. Members are destroyed in reverse, so the atlas and
    // metrics go before the shaper they were made from.
    std::unique_ptr<tf::platform::TextShaper> shaper;
    std::unique_ptr<tf::platform::SdlFontMetrics> metrics;
    std::unique_ptr<tf::platform::GlyphAtlas> atlas;
};

}  // namespace tf::test
