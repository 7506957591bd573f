#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace tf {

// An axis-aligned rectangle: position of the lower-left corner and size.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

// Places a UI object inside its parent's rectangle by anchors, pivot, size and offset, and
// writes the result into the object's transform. x right, y up, in canvas units.
//   anchors: fractions of the parent rectangle (min and max; equal anchors = a fixed size)
//   sizeDelta: size beyond the anchored span; anchoredPosition: offset of the pivot from the
//   anchor reference point; pivot: the point of this rectangle that sits there (0..1).
class RectTransform : public Component {
  public:
    RectTransform() { SetKind(ComponentKind::RectTransform); }
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    glm::vec2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);
    // Sets the size along one axis whatever the anchors (as a layout group does).
    void SetSizeWithCurrentAnchors(int axis, float size);

    // This rectangle in its own local space (origin at the pivot).
    Rect rect() const;
    glm::vec2 size() const { return rect().size; }
    // The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(glm::vec2 out[4]) const;
    // The parent's rectangle in the parent's local space.
    Rect ParentRect() const;
    // Writes the anchored placement into the transform (only when it changed).
    void Apply();
    // The same two for a known parent rectangle: the layout pass hands each level's rectangle
    // down instead of every node working out its ancestors' again.
    Rect RectIn(const Rect& parent) const;
    void ApplyIn(const Rect& parent);
    // The canvas root overrides its rectangle (the screen in canvas units).
    void SetRootRect(glm::vec2 size);

    void Awake() override { Apply(); }

  private:
    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
    glm::vec2 anchoredPosition_{0.0f};
    bool isRoot_ = false;
    glm::vec2 rootSize_{0.0f};
};

}  // namespace tf
