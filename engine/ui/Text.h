#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace tf {

// Where text sits in its rectangle (the nine combinations of top/middle/bottom and
// left/center/right).
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A label: rich text (colour tags, line breaks) laid out in the rectangle through the active
// font metrics, so the layout is the same headless and on screen.
class Text : public Graphic {
  public:
    Text() {
        SetKind(ComponentKind::Text);
        raycastTarget = false;
    }

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool bestFit = false;
    float minSize = 10.0f;
    float lineSpacing = 1.0f;

    // The laid-out lines for the current rectangle (rebuilt only when something changed).
    const TextLayout& Layout() const;
    glm::vec2 PreferredSize() const override;

  private:
    std::string text_;
    float fontSize_ = 40.0f;
    mutable TextLayout layout_;
    mutable bool layoutValid_ = false;
    mutable glm::vec2 layoutSize_{-1.0f};
    mutable const IFontMetrics* layoutMetrics_ = nullptr;
    mutable unsigned layoutVersion_ = ~0u;
};

}  // namespace tf
