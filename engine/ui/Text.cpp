/*
 * Keeps a label's laid-out lines in step with its text, style and rectangle. StyleFor translates
 * the component's fields into a TextStyle for both Layout, which caches its result for drawing,
 * and PreferredSize, which measures without a box.
 */
#include "engine/ui/Text.h"

#include "engine/prefab/ComponentBuilder.h"

namespace tf {
namespace {

TextStyle StyleFor(const Text& t, glm::vec2 box) {
    TextStyle s;
    s.size = t.fontSize();
    // Adding 0.5 before the cut rounds to nearest: 0.5 gives 128, and 1.0 gives 255.5, cut to 255.
    s.color = Rgba8{static_cast<uint8_t>(t.color.x * 255.0f + 0.5f),
                    static_cast<uint8_t>(t.color.y * 255.0f + 0.5f),
                    static_cast<uint8_t>(t.color.z * 255.0f + 0.5f),
                    static_cast<uint8_t>(t.color.w * 255.0f + 0.5f)};
    s.width = box.x;
    s.height = box.y;
    s.wrap = t.wrap;
    // Relies on the order of all three enums: LowerCenter is 7, so 7 % 3 = 1 is Center and 7 / 3 =
    // 2 is Bottom.
    const int a = static_cast<int>(t.alignment);
    s.horizontal = static_cast<HorizontalAlign>(a % 3);
    s.vertical = static_cast<VerticalAlign>(a / 3);
    s.bestFit = t.bestFit;
    s.minSize = t.minSize;
    s.lineSpacing = t.lineSpacing;
    return s;
}

}  // namespace

void Text::SetText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        layoutValid_ = false;
        MarkVisualChanged();
    }
}

void Text::SetFontSize(float size) {
    if (size != fontSize_) {
        fontSize_ = size;
        layoutValid_ = false;
        MarkVisualChanged();
    }
}

const TextLayout& Text::Layout() const {
    const RectTransform* rt = rectTransform();
    const glm::vec2 box = rt != nullptr ? rt->rect().size : glm::vec2(0.0f);
    const IFontMetrics* metrics = &ActiveFontMetrics();
    // Fields written directly, such as wrap, do not clear layoutValid_, so they reach a cached
    // layout only when one of the other checks fails.
    if (!layoutValid_ || box != layoutSize_ || metrics != layoutMetrics_ ||
        visualVersion() != layoutVersion_) {
        TextLayout::BuildInto(layout_, text_, StyleFor(*this, box), *metrics);
        layoutValid_ = true;
        layoutSize_ = box;
        layoutMetrics_ = metrics;
        layoutVersion_ = visualVersion();
    }
    return layout_;
}

glm::vec2 Text::PreferredSize() const {
    // A zero box turns wrapping off, so the width is that of the widest unwrapped line at the full
    // font size.
    TextStyle s = StyleFor(*this, glm::vec2(0.0f));
    s.bestFit = false;
    // Layout groups ask every frame they rebuild: the measuring layout is reused.
    thread_local TextLayout measured;
    TextLayout::BuildInto(measured, text_, s);
    return {measured.width, measured.height};
}

// Text and font size load through their setters, which drop the cached layout; the rest are
// written straight to the fields.
TF_REGISTER_COMPONENT(Text, [](auto& t) {
    t.Property("text", &Text::text, &Text::SetText)
        .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Field("color", &Text::color)
        .Field("raycastTarget", &Text::raycastTarget)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("bestFit", &Text::bestFit)
        .Field("minSize", &Text::minSize)
        .Field("lineSpacing", &Text::lineSpacing);
})

}  // namespace tf
