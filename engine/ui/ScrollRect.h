#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvents.h"

namespace tf {

class RectTransform;

// A list that scrolls its content inside a viewport by dragging, with inertia, kept inside the
// content's bounds.
class ScrollRect : public Component, public IDragHandler {
  public:
    Handle<GameObject> content;
    Handle<GameObject> viewport;  // empty: this object
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity left after one second

    glm::vec2 velocity() const { return velocity_; }
    // 1 = top (or left) of the content, 0 = bottom (or right).
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void Awake() override;
    void LateUpdate() override;

  private:
    RectTransform* Content() const;
    RectTransform* View() const;
    glm::vec2 Clamp(glm::vec2 anchored) const;
    float ScreenToCanvas() const;

    bool dragging_ = false;
    glm::vec2 velocity_{0.0f};
    glm::vec2 rest_{0.0f};  // the content's resting position (top-left at the view's)
};

}  // namespace tf
