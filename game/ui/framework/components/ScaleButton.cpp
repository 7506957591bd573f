/*
 * Gives a button an eased shrink and an optional sprite swap while it is held. Awake records the
 * resting scale and sprite, pointer down and up go through Show, and down_ makes it act only on a
 * change of state. OnDisable puts the resting look back at once if the button is hidden while
 * held.
 */
#include "game/ui/framework/components/ScaleButton.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

namespace game {

void ScaleButton::Awake() {
    needScale = false;  // the base's instant shrink is replaced by the eased one here
    tf::Button::Awake();
    restScale_ = transform().localScale();
    if (auto* image = gameObject().GetComponent<tf::Image>()) {
        restSprite_ = image->sprite();
    }
}

void ScaleButton::Show(bool pressed) {
    if (pressed == down_) {
        return;
    }
    down_ = pressed;
    if (NeedScale) {
        tween_.Kill(false);
        // scaleMul is subtracted, not multiplied: a rest scale of 1 with 0.1 gives 0.9.
        const glm::vec3 target = pressed ? restScale_ - glm::vec3(scaleMul) : restScale_;
        tween_ = tf::DOScale(transform(), target, 0.1f).SetUpdate(true);
    }
    if (!pressedSprite.empty()) {
        if (auto* image = gameObject().GetComponent<tf::Image>()) {
            image->SetSprite(pressed ? pressedSprite : restSprite_);
        }
    }
}

void ScaleButton::OnPointerDown(tf::PointerEventData& e) {
    tf::Button::OnPointerDown(e);
    if (IsInteractable()) {
        Show(true);
    }
}

void ScaleButton::OnPointerUp(tf::PointerEventData& e) {
    tf::Button::OnPointerUp(e);
    // Not tied to IsInteractable, so a button switched off while held still comes back up.
    Show(false);
}

void ScaleButton::OnDisable() {
    tf::Button::OnDisable();
    if (down_) {
        tween_.Kill(false);
        // Left true, this would make Show ignore the next press.
        down_ = false;
        transform().SetLocalScale(restScale_);
        if (!pressedSprite.empty()) {
            if (auto* image = gameObject().GetComponent<tf::Image>()) {
                image->SetSprite(restSprite_);
            }
        }
    }
}

TF_REGISTER_COMPONENT(ScaleButton, [](auto& t) {
    t.Field("interactable", &ScaleButton::interactable)
        .Field("NeedScale", &ScaleButton::NeedScale)
        .Field("scaleMul", &ScaleButton::scaleMul)
        .Field("pressedSprite", &ScaleButton::pressedSprite);
})
}  // namespace game
