/*
 * Computes a UI rectangle and its local position from anchors, pivot, size and offset. The size is
 * not cached: rect() climbs through the parents' rectangles until it meets a root, or an object
 * without a parent or without a RectTransform there. The setters store their value and then call
 * Apply, which fetches the parent's rectangle and hands it to ApplyIn, the one place that writes
 * the transform. RectIn and ApplyIn take the parent's rectangle as an argument, so a caller going
 * down the tree can avoid that climb.
 */
#include "engine/ui/RectTransform.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiComponents.h"

namespace tf {

void RectTransform::SetAnchorMin(glm::vec2 v) {
    anchorMin_ = v;
    Apply();
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
    anchorMax_ = v;
    Apply();
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    // Both anchors are stored before the single Apply, so no position is written from one new and
    // one old anchor.
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}
void RectTransform::SetPivot(glm::vec2 v) {
    pivot_ = v;
    Apply();
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
    sizeDelta_ = v;
    Apply();
}
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    anchoredPosition_ = v;
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect parent = ParentRect();
    // The anchored span already supplies part of the size, so sizeDelta holds the rest, which may
    // be negative. With anchors 0 and 1 in a parent 800 wide, a size of 300 stores 300 - 800 =
    // -500.
    const float span = (anchorMax_[axis] - anchorMin_[axis]) * parent.size[axis];
    sizeDelta_[axis] = size - span;
    Apply();
}

void RectTransform::SetRootRect(glm::vec2 size) {
    isRoot_ = true;
    rootSize_ = size;
}

Rect RectTransform::ParentRect() const {
    if (!attached()) {
        return {};
    }
    const GameObject* parent = gameObject().parent();
    if (parent == nullptr) {
        // With an empty parent rectangle the anchored span is zero, so the size is sizeDelta
        // alone.
        return {};
    }
    if (const auto* prt = FindOfKind<RectTransform>(*parent, ComponentKind::RectTransform)) {
        return prt->rect();
    }
    return {};
}

Rect RectTransform::rect() const {
    return isRoot_ ? RectIn({}) : RectIn(ParentRect());
}

Rect RectTransform::RectIn(const Rect& parent) const {
    const glm::vec2 size =
        isRoot_ ? rootSize_ : (anchorMax_ - anchorMin_) * parent.size + sizeDelta_;
    // The origin is the pivot: size 100 with pivot 0.25 runs from -25 to 75.
    return {-pivot_ * size, size};
}

void RectTransform::Apply() {
    if (isRoot_ || !attached()) {
        return;  // the canvas places itself
    }
    ApplyIn(ParentRect());
}

void RectTransform::ApplyIn(const Rect& parent) {
    if (isRoot_ || !attached()) {
        return;
    }
    // With parent.min -400, parent size 800, anchors 0 and 1, pivot 0.25 and offset 10, the
    // reference is -400 + 800 * 0.25 = -200 and the position is -190. sizeDelta takes no part, so
    // a change of size grows the rectangle around its pivot.
    const glm::vec2 aMin = parent.min + anchorMin_ * parent.size;
    const glm::vec2 aMax = parent.min + anchorMax_ * parent.size;
    const glm::vec2 reference = aMin + (aMax - aMin) * pivot_;
    const glm::vec2 p = reference + anchoredPosition_;
    const glm::vec3 current = transform().localPosition();
    if (current.x != p.x || current.y != p.y) {
        // Layout owns x and y only; z keeps whatever value it was given elsewhere.
        transform().SetLocalPosition({p.x, p.y, current.z});
    }
}

void RectTransform::GetWorldCorners(glm::vec2 out[4]) const {
    const Rect r = rect();
    const Transform& t = transform();
    const glm::vec2 mn = r.min, mx = r.max();
    out[0] = glm::vec2(t.TransformPoint({mn.x, mn.y, 0}));
    out[1] = glm::vec2(t.TransformPoint({mn.x, mx.y, 0}));
    out[2] = glm::vec2(t.TransformPoint({mx.x, mx.y, 0}));
    out[3] = glm::vec2(t.TransformPoint({mx.x, mn.y, 0}));
}

TF_REGISTER_COMPONENT(RectTransform, [](auto& t) {
    t.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::anchoredPosition,
                  &RectTransform::SetAnchoredPosition);
})

}  // namespace tf
