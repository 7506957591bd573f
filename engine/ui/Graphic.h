#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace tf {

// Something drawn in a UI rectangle: the base of images and texts. Pointer ray casts hit
// graphics whose `raycastTarget` is set.
// The layout and ray-cast passes find graphics by kind (Image, Text): a new graphic type
// declares one of those kinds or a new one that those passes also look for.
class Graphic : public Component {
  public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The size this graphic would like in a layout (its sprite's or its text's).
    virtual glm::vec2 PreferredSize() const;
    // Whether a screen point (in the canvas's world units) lies inside the rectangle, inside
    // every clipping mask above it.
    bool HitTest(glm::vec2 point) const;
    // Bumped by changes the renderer must pick up without a transform change.
    unsigned visualVersion() const { return visualVersion_; }
    void SetColor(const glm::vec4& c) {
        color = c;
        MarkVisualChanged();
    }
    void SetAlpha(float a) {
        color.w = a;
        MarkVisualChanged();
    }

  protected:
    void MarkVisualChanged() { ++visualVersion_; }

  private:
    unsigned visualVersion_ = 0;
};

// Clips every graphic below it to its own rectangle (axis aligned in screen space).
class RectMask2D : public Component {
  public:
    RectMask2D() { SetKind(ComponentKind::RectMask2D); }
    // The screen rectangle a graphic under `object` is clipped to; false when nothing clips it.
    static bool ClipRectFor(const GameObject& object, Rect& out);
};

}  // namespace tf
