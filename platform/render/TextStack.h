#pragma once

#include <memory>

#include "platform/text/GlyphAtlas.h"
#include "platform/text/SdlFontMetrics.h"
#include "platform/text/TextShaper.h"

namespace tf::platform {

// The fonts, their metrics and the glyph atlas of a windowed run. While it lives, its metrics
// are the active ones, so UI text is laid out exactly as it is drawn.
class TextStack {
  public:
    // nullptr when the fonts are missing (logged by the font lookup); text is then not drawn.
    static std::unique_ptr<TextStack> Create();
    ~TextStack();
    TextStack(const TextStack&) = delete;
    TextStack& operator=(const TextStack&) = delete;

    GlyphAtlas& atlas() { return *atlas_; }

  private:
    TextStack() = default;
    std::unique_ptr<TextShaper> shaper_;
    std::unique_ptr<SdlFontMetrics> metrics_;
    std::unique_ptr<GlyphAtlas> atlas_;
};

}  // namespace tf::platform
