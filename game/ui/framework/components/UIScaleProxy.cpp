/*
 * Sets its object's local scale once, in Start, to the vector configured for the current screen
 * shape. The scale is replaced, not multiplied, so a scale already on the transform is lost, and a
 * later change of screen size is not followed here.
 */
#include "game/ui/framework/components/UIScaleProxy.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/ui/framework/components/ScreenShape.h"

namespace game {

void UIScaleProxy::Start() {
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

TF_REGISTER_COMPONENT(UIScaleProxy, [](auto& t) {
    t.Field("IpadScale", &UIScaleProxy::IpadScale)
        .Field("PhoneScale", &UIScaleProxy::PhoneScale)
        .Field("PhoneXScale", &UIScaleProxy::PhoneXScale);
})

}  // namespace game
