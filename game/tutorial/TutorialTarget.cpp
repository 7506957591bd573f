/*
 * Works out which object a hand points at and whether a tap would reach it. TargetOf searches
 * outwards through the hierarchy, while AcceptsTap takes the middle of ScreenRect and asks the
 * interface system and the scene's click detectors what lies there. No result is kept, so an
 * answer holds only for the moment of the call and has to be asked again as windows open and
 * things move.
 */
#include "game/tutorial/TutorialTarget.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/framework/components/ScaleProxy.h"
#include "game/world/stations/SceneClickProxy.h"

namespace game::tutorial_target {
namespace {

std::optional<glm::vec2> Seen(const glm::vec3& world) {
    const tf::Camera* camera = tf::Camera::main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const glm::vec3 p = camera->WorldToScreenPoint(world);
    // A depth of zero or less is at or behind the camera, where the projected x and y do not
    // describe a visible spot.
    return p.z > 0.0f ? std::optional(glm::vec2(p)) : std::nullopt;
}

// False for a rectangle on a world-space canvas or on none, which AcceptsTap then treats as a
// thing in the world.
bool InScreenCanvas(const tf::GameObject& go) {
    if (go.GetComponent<tf::RectTransform>() == nullptr) {
        return false;
    }
    const tf::Canvas* canvas = go.GetComponentInParent<tf::Canvas>();
    return canvas != nullptr && canvas->renderMode != tf::CanvasRenderMode::WorldSpace;
}

bool Tappable(const tf::GameObject& go) {
    return go.activeInHierarchy() && (go.GetComponent<tf::Button>() != nullptr ||
                                      go.GetComponent<SceneClickProxy>() != nullptr);
}

// Depth first, an object before its children. The skipped branch is the hand itself or a part
// already searched, so the hand is not found as its own target.
const tf::GameObject* FirstTappable(const tf::GameObject& go, const tf::GameObject& skip) {
    if (&go == &skip) {
        return nullptr;
    }
    if (Tappable(go)) {
        return &go;
    }
    for (int i = 0; i < go.childCount(); ++i) {
        if (const tf::GameObject* found = FirstTappable(*go.GetChild(i), skip)) {
            return found;
        }
    }
    return nullptr;
}

// A null start gives false, which lets AcceptsTap pass on a point where no interface was hit.
bool IsOrBelow(const tf::GameObject* go, const tf::GameObject& ancestor) {
    for (; go != nullptr; go = go->parent()) {
        if (go == &ancestor) {
            return true;
        }
    }
    return false;
}

// Growing in (a pop-in, a window's open animation) or on its way out.
bool StillMoving(const tf::GameObject& target) {
    for (const tf::GameObject* go = &target; go != nullptr; go = go->parent()) {
        if (const auto* pop = go->GetComponent<ScaleProxy>(); pop != nullptr && pop->IsPlaying()) {
            return true;
        }
        // The nearest window decides and ends the walk, so pop-ins further up are not considered.
        // It counts as moving until hasOpen is set and while its tween is active.
        if (const auto* window = go->GetComponent<BaseWindow>()) {
            return !window->hasOpen || window->tweener.IsActive();
        }
    }
    return false;
}

}  // namespace

std::optional<std::array<float, 4>> ScreenRect(const tf::GameObject& go) {
    std::array<glm::vec2, 4> corners{};
    if (const auto* rt = go.GetComponent<tf::RectTransform>()) {
        const tf::Canvas* canvas = go.GetComponentInParent<tf::Canvas>();
        // Corners on a world canvas are local and need the transform and then the camera; a single
        // corner out of view voids the whole result. On other canvases GetWorldCorners is used as
        // screen coordinates directly.
        if (canvas != nullptr && canvas->renderMode == tf::CanvasRenderMode::WorldSpace) {
            const tf::Rect r = rt->rect();
            const glm::vec2 local[4] = {r.min,
                                        {r.min.x, r.min.y + r.size.y},
                                        r.min + r.size,
                                        {r.min.x + r.size.x, r.min.y}};
            for (int i = 0; i < 4; ++i) {
                const auto seen = Seen(go.transform().TransformPoint({local[i], 0.0f}));
                if (!seen) {
                    return std::nullopt;
                }
                corners[i] = *seen;
            }
        } else {
            glm::vec2 c[4];
            rt->GetWorldCorners(c);
            std::copy(c, c + 4, corners.begin());
        }
    } else {
        glm::vec3 centre = go.transform().position();
        if (const auto* box = go.GetComponent<tf::Collider>()) {
            centre = go.transform().TransformPoint(box->center());
        }
        const auto seen = Seen(centre);
        if (!seen) {
            return std::nullopt;
        }
        // All four corners become one point, giving a rectangle of no size whose middle is that
        // point.
        corners.fill(*seen);
    }
    std::array<float, 4> r = {corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    // A rotated or projected rectangle can have its corners in any order, so the bounds come from
    // all four.
    for (const glm::vec2& c : corners) {
        r = {std::min(r[0], c.x), std::min(r[1], c.y), std::max(r[2], c.x), std::max(r[3], c.y)};
    }
    return r;
}

const tf::GameObject* TargetOf(const tf::GameObject& hand) {
    const tf::GameObject* skip = &hand;
    // The branch just finished becomes the one to skip before moving up. For a hand under Row
    // under Panel the order is Row, Row's other children, Panel, then Panel's children except Row.
    for (const tf::GameObject* p = hand.parent(); p != nullptr; skip = p, p = p->parent()) {
        if (Tappable(*p)) {
            return p;
        }
        for (int i = 0; i < p->childCount(); ++i) {
            if (const tf::GameObject* found = FirstTappable(*p->GetChild(i), *skip)) {
                return found;
            }
        }
    }
    return nullptr;
}

bool AcceptsTap(const tf::GameObject& target) {
    if (!target.activeInHierarchy()) {
        return false;
    }
    const auto rect = ScreenRect(target);
    if (!rect) {
        return false;
    }
    // Still the sum of opposite corners, halved on the next line: (100, 40, 300, 80) gives (400,
    // 120) and then the point (200, 60).
    const glm::vec2 middle((*rect)[0] + (*rect)[2], (*rect)[1] + (*rect)[3]);
    const glm::vec2 point = middle * 0.5f;
    const glm::vec2 screen = tf::Input::screenSize();
    if (point.x < 0.0f || point.y < 0.0f || point.x > screen.x || point.y > screen.y) {
        return false;
    }
    tf::UiSystem* ui = tf::UiSystem::Current();
    // A target on a screen canvas needs this to be itself or something below it, such as a
    // button's label; a target in the world needs it to be null.
    tf::GameObject* over = ui != nullptr ? ui->TopmostAt(point) : nullptr;
    if (InScreenCanvas(target)) {
        const auto* button = target.GetComponent<tf::Button>();
        if (button != nullptr && (!button->interactable || !button->enabled())) {
            return false;
        }
        return tf::CanvasGroup::AllowsInteraction(target) && IsOrBelow(over, target) &&
               !StillMoving(target);
    }
    // A thing in the world takes a tap where no interface covers it and nothing stands in
    // front of it.
    const auto* proxy = target.GetComponent<SceneClickProxy>();
    return over == nullptr && proxy != nullptr && proxy->isActiveAndEnabled() &&
           SceneClickProxy::UnderPointer(point) == proxy;
}

}  // namespace game::tutorial_target
