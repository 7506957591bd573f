#include "game/ui/framework/components/ScaleButton.h"

#include <vector>

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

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
    Show(false);
}

void ScaleButton::OnDisable() {
    tf::Button::OnDisable();
    if (down_) {
        tween_.Kill(false);
        down_ = false;
        transform().SetLocalScale(restScale_);
        if (!pressedSprite.empty()) {
            if (auto* image = gameObject().GetComponent<tf::Image>()) {
                image->SetSprite(restSprite_);
            }
        }
    }
}

namespace {

struct Kept {
    tf::RectTransform* rt;
    glm::vec2 position;
    glm::vec2 size;
};

}  // namespace

void FreeVerticalLayoutGroup::Arrange() {
    if (!UnlockVertical || !UnlockHorizontal) {
        // The locked axis is laid out as a standard column; the free one is put back after.
        std::vector<Kept> kept;
        for (int i = 0; i < gameObject().childCount(); ++i) {
            if (auto* rt = gameObject().GetChild(i)->GetComponent<tf::RectTransform>()) {
                kept.push_back({rt, rt->anchoredPosition(), rt->sizeDelta()});
            }
        }
        tf::VerticalLayoutGroup::Arrange();
        for (const Kept& k : kept) {
            if (UnlockHorizontal) {
                k.rt->SetAnchoredPosition({k.position.x, k.rt->anchoredPosition().y});
                k.rt->SetSizeDelta({k.size.x, k.rt->sizeDelta().y});
            } else if (UnlockVertical) {
                k.rt->SetAnchoredPosition({k.rt->anchoredPosition().x, k.position.y});
                k.rt->SetSizeDelta({k.rt->sizeDelta().x, k.size.y});
            }
        }
    }
    if (!UnlockVertical) {
        return;
    }
    // Each child keeps its size and x; only its y is stacked from the top inset down.
    float y = 0.0f;
    bool first = true;
    float previousHeight = 0.0f;
    for (int i = 0; i < gameObject().childCount(); ++i) {
        tf::GameObject* child = gameObject().GetChild(i);
        auto* rt = child->GetComponent<tf::RectTransform>();
        if (rt == nullptr || !Participates(*child)) {
            continue;
        }
        const float height = rt->size().y;
        if (first) {
            y = padding.z - height * 0.5f;
            first = false;
        } else {
            y -= previousHeight + spacing;
        }
        previousHeight = height;
        rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
    }
}

TF_REGISTER_COMPONENT(ScaleButton, [](auto& t) {
    t.Field("interactable", &ScaleButton::interactable)
        .Field("NeedScale", &ScaleButton::NeedScale)
        .Field("scaleMul", &ScaleButton::scaleMul)
        .Field("pressedSprite", &ScaleButton::pressedSprite);
})
TF_REGISTER_COMPONENT(FreeVerticalLayoutGroup, [](auto& t) {
    t.Field("padding", &FreeVerticalLayoutGroup::padding)
        .Field("spacing", &FreeVerticalLayoutGroup::spacing)
        .Field("UnlockVertical", &FreeVerticalLayoutGroup::UnlockVertical)
        .Field("UnlockHorizontal", &FreeVerticalLayoutGroup::UnlockHorizontal);
})

}  // namespace game
