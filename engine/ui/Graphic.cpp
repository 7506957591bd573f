/*
 * Supplies the geometry that graphics share: finding their rectangle, a default preferred size and
 * pointer hit tests. A hit test first checks the graphic's own rectangle in local space, then the
 * combined clip of the masks found by climbing the parents.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiComponents.h"

namespace tf {
namespace {

// Takes the smallest axis-aligned box around the four corners, so a rotated rectangle yields a box
// larger than itself.
Rect WorldBounds(const RectTransform& rt) {
    glm::vec2 c[4];
    rt.GetWorldCorners(c);
    glm::vec2 mn = c[0], mx = c[0];
    for (const auto& p : c) {
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    return {mn, mx - mn};
}

}  // namespace

RectTransform* Graphic::rectTransform() const {
    // A graphic not yet attached to an object has no gameObject to search, so it reports no
    // rectangle.
    return attached() ? FindOfKind<RectTransform>(gameObject(), ComponentKind::RectTransform)
                      : nullptr;
}

glm::vec2 Graphic::PreferredSize() const {
    const RectTransform* rt = rectTransform();
    return rt != nullptr ? rt->rect().size : glm::vec2(0.0f);
}

bool Graphic::HitTest(glm::vec2 point) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) {
        return false;
    }
    // Inverse-transform the point into the rectangle's plane, so rotated and scaled UI hit
    // where it is drawn.
    const glm::vec3 local =
        transform().InverseTransformPoint({point.x, point.y, transform().position().z});
    if (!rt->rect().Contains(glm::vec2(local))) {
        return false;
    }
    Rect clip;
    // The clip is in world units, so it is compared with the original point and not with the local
    // one.
    if (RectMask2D::ClipRectFor(gameObject(), clip) && !clip.Contains(point)) {
        return false;
    }
    return true;
}

// The climb starts at the object itself, so a mask on it counts too. `out` is written only when a
// usable mask is found; the caller must check the result before reading it.
bool RectMask2D::ClipRectFor(const GameObject& object, Rect& out) {
    bool any = false;
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        const auto* mask = FindOfKind<RectMask2D>(*o, ComponentKind::RectMask2D);
        if (mask == nullptr || !mask->isActiveAndEnabled()) {
            continue;
        }
        const auto* rt = FindOfKind<RectTransform>(*o, ComponentKind::RectTransform);
        if (rt == nullptr) {
            continue;
        }
        const Rect r = WorldBounds(*rt);
        if (!any) {
            out = r;
            any = true;
        } else {
            const glm::vec2 mn = glm::max(out.min, r.min);
            const glm::vec2 mx = glm::min(out.max(), r.max());
            // Masks that don't overlap would give a negative size: x from 0 to 100 against 150 to
            // 250 gives 100 - 150 = -50, which is raised to 0.
            out = {mn, glm::max(mx - mn, glm::vec2(0.0f))};
        }
    }
    return any;
}

TF_REGISTER_COMPONENT(RectMask2D)

}  // namespace tf
