/*
 * Shifts a UI element by AdaptMoveY once, in Awake, when the screen is tall and the system's API
 * level is 27 or less. osDescription is static and has to be set before Awake runs to count.
 */
#include "game/ui/framework/components/SafeAdapt.h"

#include "engine/core/Log.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/components/ScreenShape.h"

namespace game {

void SafeAdapt::Awake() {
    // A description with no level reads as 0 and so goes on to the shape test.
    if (ApiLevelFrom(osDescription) > 27) {
        return;
    }
    auto* rt = gameObject().GetComponent<tf::RectTransform>();
    if (rt == nullptr) {
        tf::LogError("RectTransfrom is null!");
        return;
    }
    if (ClassifyScreen(ScreenAspect()) == ScreenClass::PhoneX) {
        rt->SetAnchoredPosition(rt->anchoredPosition() + glm::vec2(0.0f, AdaptMoveY));
    }
}

TF_REGISTER_COMPONENT(SafeAdapt, [](auto& t) { t.Field("AdaptMoveY", &SafeAdapt::AdaptMoveY); })

}  // namespace game
