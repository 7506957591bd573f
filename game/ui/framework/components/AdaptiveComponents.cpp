/*
 * Adjusts elements and canvases to the screen's shape once, when the component wakes or starts;
 * later size changes are not followed here. SafeAdapt and UIScaleProxy go by the class from
 * ClassifyScreen, while UISefeProxy compares the aspect with its own threshold.
 */
#include "game/ui/framework/components/AdaptiveComponents.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/components/ScreenShape.h"

namespace game {

std::string SafeAdapt::osDescription;

void SafeAdapt::Awake() {
    // API 28 and above keep the authored position; a level of 0 passes on to the shape check.
    if (ApiLevelFrom(osDescription) > 27) {
        return;
    }
    auto* rt = gameObject().GetComponent<tf::RectTransform>();
    if (rt == nullptr) {
        tf::LogError("RectTransfrom is null!");
        return;
    }
    if (ClassifyScreen(ScreenAspect()) == ScreenClass::PhoneX) {
        // Adds to the authored position: y of -40 with AdaptMoveY 60 becomes 20.
        rt->SetAnchoredPosition(rt->anchoredPosition() + glm::vec2(0.0f, AdaptMoveY));
    }
}

void UIScaleProxy::Start() {
    // The chosen scale replaces the authored local scale rather than multiplying it.
    switch (ClassifyScreen(ScreenAspect())) {
        case ScreenClass::Ipad:
            transform().SetLocalScale(IpadScale);
            break;
        case ScreenClass::Phone:
            transform().SetLocalScale(PhoneScale);
            break;
        case ScreenClass::PhoneX:
            transform().SetLocalScale(PhoneXScale);
            break;
    }
}

void UISefeProxy::Start() {
    if (auto* canvas = gameObject().GetComponent<tf::Canvas>()) {
        // The 1080x1920 reference has aspect 0.5625 and matches width (0); a 3:4 screen has 0.75
        // and matches height (1).
        canvas->matchWidthOrHeight = ScreenAspect() > 0.7f ? 1.0f : 0.0f;
        canvas->FitScreen(tf::Input::screenSize());
    }
}

TF_REGISTER_COMPONENT(SafeAdapt, [](auto& t) { t.Field("AdaptMoveY", &SafeAdapt::AdaptMoveY); })
TF_REGISTER_COMPONENT(UIScaleProxy, [](auto& t) {
    t.Field("IpadScale", &UIScaleProxy::IpadScale)
        .Field("PhoneScale", &UIScaleProxy::PhoneScale)
        .Field("PhoneXScale", &UIScaleProxy::PhoneXScale);
})
TF_REGISTER_COMPONENT(UISefeProxy)

}  // namespace game
