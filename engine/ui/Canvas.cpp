/*
 * Sizes and places a UI root for the window and keeps the list of enabled canvases. Awake makes
 * sure there is a RectTransform and runs a first fit; FitScreen can be called again with another
 * window size. OnEnable and OnDisable maintain the shared registry that Active exposes.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

namespace tf {

// The rectangle has to exist before FitScreen runs, because FitScreen looks it up and sets nothing
// on it when it is absent.
void Canvas::Awake() {
    if (gameObject().GetComponent<RectTransform>() == nullptr) {
        gameObject().AddComponent<RectTransform>();
    }
    FitScreen(Input::screenSize());
}

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

// This is the live list, not a copy: enabling or disabling a canvas while looping over it
// invalidates the iterators.
const std::vector<Canvas*>& Canvas::Active() {
    return Registry();
}
void Canvas::OnEnable() {
    Registry().push_back(this);
}
void Canvas::OnDisable() {
    std::erase(Registry(), this);
}

void Canvas::FitScreen(glm::vec2 screen) {
    if (renderMode != CanvasRenderMode::ScreenSpace) {
        return;
    }
    // A zero or negative size would give the logarithms below an infinite or undefined result, so
    // the previous fit stays in place.
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0) {
        return;
    }
    // Blend the width and height ratios in log space, so that halving one and doubling the
    // other cancels out.
    const float logW = std::log2(screen.x / referenceResolution.x);
    const float logH = std::log2(screen.y / referenceResolution.y);
    // With a 1080×1920 reference and a 2160×1920 window, logW is 1 and logH is 0; a match of 0.5
    // gives 2^0.5, about 1.41.
    scaleFactor_ = std::exp2(logW + (logH - logW) * matchWidthOrHeight);
    auto* rt = FindOfKind<RectTransform>(gameObject(), ComponentKind::RectTransform);
    if (rt != nullptr) {
        // Dividing by the factor that is also set as the local scale makes the scaled rectangle
        // come out at exactly the window's size.
        rt->SetRootRect(screen / scaleFactor_);
        rt->SetPivot({0.5f, 0.5f});
    }
    Transform& t = transform();
    // With the pivot at the centre, half the screen size puts the bottom-left corner on the
    // origin.
    const glm::vec3 pos(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
    // Each setter runs only on a real difference, so repeating a fit leaves the transform alone.
    if (t.localPosition() != pos) {
        t.SetLocalPosition(pos);
    }
    if (t.localScale() != glm::vec3(scaleFactor_)) {
        t.SetLocalScale(glm::vec3(scaleFactor_));
    }
    if (t.localRotation() != glm::quat(1, 0, 0, 0)) {
        t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
}

TF_REGISTER_COMPONENT(Canvas, [](auto& t) {
    t.Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
})

}  // namespace tf
