/*
 * Scrolls a content rectangle behind a viewport by dragging, by inertia after the drag, or by
 * setting a normalized position. Awake records the content's anchored position as the rest
 * position, and the limits and the normalized value are measured from it, so it has to run before
 * the others. OnDrag moves the content and records a velocity, which LateUpdate uses up once
 * OnEndDrag clears the dragging flag. Both send the new position through Clamp.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace tf {

RectTransform* ScrollRect::Content() const {
    GameObject* c = content.get();
    return c != nullptr ? c->GetComponent<RectTransform>() : nullptr;
}

RectTransform* ScrollRect::View() const {
    GameObject* v = viewport.get();
    // Without a viewport object, this component's own object serves as the view.
    return (v != nullptr ? v : &gameObject())->GetComponent<RectTransform>();
}

float ScrollRect::ScreenToCanvas() const {
    const RectTransform* c = Content();
    // Pointer deltas are divided by the content's world scale: at scale 2, a 10 pixel drag moves
    // the content 5 units. A zero scale falls back to 1 to avoid dividing by zero.
    const float s = c != nullptr ? c->transform().lossyScale().y : 1.0f;
    return s != 0.0f ? 1.0f / s : 1.0f;
}

// The content may move only as far as keeps the viewport covered (or pinned at the top when
// the content is shorter than the viewport).
glm::vec2 ScrollRect::Clamp(glm::vec2 anchored) const {
    const RectTransform* c = Content();
    const RectTransform* v = View();
    if (c == nullptr || v == nullptr) {
        return anchored;
    }
    const glm::vec2 contentSize = c->rect().size;
    const glm::vec2 viewSize = v->rect().size;
    glm::vec2 out = anchored;
    // Offsets relative to the rest position (where the content's top-left meets the view's).
    const float slackY = std::max(0.0f, contentSize.y - viewSize.y);
    const float slackX = std::max(0.0f, contentSize.x - viewSize.x);
    const glm::vec2 rest = rest_;
    // y points up, so content rises to show its lower part and moves left to show its right part.
    // With rest 0, content 500 and view 200 on both axes, y stays in 0..300 and x in -300..0. Zero
    // slack makes both bounds equal and pins the content at rest.
    out.y = std::clamp(out.y, rest.y, rest.y + slackY);
    out.x = std::clamp(out.x, rest.x - slackX, rest.x);
    return out;
}

float ScrollRect::verticalNormalizedPosition() const {
    const RectTransform* c = Content();
    const RectTransform* v = View();
    if (c == nullptr || v == nullptr) {
        return 1.0f;
    }
    const float slack = std::max(0.0f, c->rect().size.y - v->rect().size.y);
    if (slack <= 0.0f) {
        return 1.0f;
    }
    // 1 is the top and 0 the bottom: with a slack of 300, content raised by 75 gives 1 - 75 / 300
    // = 0.75.
    return 1.0f - (c->anchoredPosition().y - rest_.y) / slack;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    RectTransform* c = Content();
    const RectTransform* v = View();
    if (c == nullptr || v == nullptr) {
        return;
    }
    const float slack = std::max(0.0f, c->rect().size.y - v->rect().size.y);
    glm::vec2 p = c->anchoredPosition();
    p.y = rest_.y + (1.0f - std::clamp(value, 0.0f, 1.0f)) * slack;
    c->SetAnchoredPosition(p);
    // Any remaining glide is dropped, or LateUpdate would carry the content away from the position
    // just set.
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::Awake() {
    if (const RectTransform* c = Content()) {
        rest_ = c->anchoredPosition();
    }
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    // Pressing into gliding content and dragging it discards the old speed.
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = Content();
    if (c == nullptr) {
        return;
    }
    glm::vec2 delta = e.delta * ScreenToCanvas();
    if (!horizontal) {
        delta.x = 0.0f;
    }
    if (!vertical) {
        delta.y = 0.0f;
    }
    c->SetAnchoredPosition(Clamp(c->anchoredPosition() + delta));
    const float dt = Time::unscaledDeltaTime();
    // Velocity is in canvas units per second, and a frame with no elapsed time keeps the previous
    // value instead of dividing by zero.
    if (dt > 0.0f) {
        velocity_ = delta / dt;
    }
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = Content();
    if (c == nullptr || dragging_ || !inertia) {
        return;
    }
    // Decay by a factor only approaches zero, so speeds below one unit per second count as
    // stopped.
    if (glm::length(velocity_) < 1.0f) {
        velocity_ = glm::vec2(0.0f);
        return;
    }
    const float dt = Time::unscaledDeltaTime();
    const glm::vec2 next = Clamp(c->anchoredPosition() + velocity_ * dt);
    if (next == c->anchoredPosition()) {
        velocity_ = glm::vec2(0.0f);  // stopped at an end
        return;
    }
    c->SetAnchoredPosition(next);
    // decelerationRate is the share of speed left after one second, whatever the frame rate: at
    // 0.25, two steps of half a second each multiply by 0.5 and together give 0.25.
    velocity_ *= std::pow(decelerationRate, dt);
}

TF_REGISTER_COMPONENT(ScrollRect, [](auto& t) {
    t.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate);
})

}  // namespace tf
