/*
 * Turns pointer events into a pressed state, a scale animation and click callbacks. Down and up go
 * through SetPressed, which acts only on changes, while a click runs the listeners separately.
 */
#include "engine/ui/Button.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace tf {

void Button::Awake() {
    restScale_ = transform().localScale();
}

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Button::SetPressed(bool pressed) {
    if (pressed == pressed_) {
        return;
    }
    pressed_ = pressed;
    if (needScale) {
        // Ends a press or release animation still running, which would otherwise compete for the
        // scale.
        KillTweens(&gameObject());
        // scaleMul is subtracted, not multiplied: a rest scale of 2 with 0.1 gives 1.9.
        const glm::vec3 target = pressed ? restScale_ - glm::vec3(scaleMul) : restScale_;
        // UI feedback runs on unscaled time: it must answer even while the game is paused.
        DOScale(transform(), target, 0.1f).SetUpdate(true);
    }
    if (pressed && onPress) {
        onPress();
    } else if (!pressed && onRelease) {
        onRelease();
    }
}

// Snaps back without a tween and without calling onRelease.
void Button::OnDisable() {
    if (pressed_) {
        pressed_ = false;
        if (needScale) {
            KillTweens(&gameObject());
            transform().SetLocalScale(restScale_);
        }
    }
}

void Button::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) {
        SetPressed(true);
    }
}

void Button::OnPointerUp(PointerEventData&) {
    // No interactable check: a button disabled for interaction while held must still be released.
    SetPressed(false);
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) {
        Click();
    }
}

// Does not check IsInteractable; OnPointerClick does that first.
void Button::Click() {
    // Listeners may add or remove listeners (a window closing itself): run a copy.
    const auto listeners = onClick_;
    for (const auto& l : listeners) {
        if (l) {
            l();
        }
    }
}

TF_REGISTER_COMPONENT(Button, [](auto& t) {
    t.Field("interactable", &Button::interactable)
        .Field("needScale", &Button::needScale)
        .Field("scaleMul", &Button::scaleMul);
})

}  // namespace tf
