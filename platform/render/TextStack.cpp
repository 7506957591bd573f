/*
 * Builds shaper, metrics and atlas in that order, since each is constructed from the earlier ones,
 * then makes the metrics active.
 */
#include "platform/render/TextStack.h"

#include "platform/text/FontLibrary.h"

namespace tf::platform {

std::unique_ptr<TextStack> TextStack::Create() {
    const auto fonts = FontLibrary::Locate();
    if (!fonts) {
        return nullptr;
    }
    std::unique_ptr<TextStack> s(new TextStack());
    s->shaper_ = TextShaper::Create(*fonts);
    if (!s->shaper_) {
        return nullptr;
    }
    s->metrics_ = std::make_unique<SdlFontMetrics>(*s->shaper_);
    s->atlas_ = std::make_unique<GlyphAtlas>(*s->shaper_, *s->metrics_, 1024, 2048);
    SetActiveFontMetrics(s->metrics_.get());
    return s;
}

TextStack::~TextStack() {
    // Null when Create failed at the shaper; otherwise the active pointer is cleared before the
    // members are destroyed.
    if (metrics_) {
        SetActiveFontMetrics(nullptr);
    }
}

}  // namespace tf::platform
