/*
 * Picks once, in Start, which screen side the canvas scales by, and does nothing on an object
 * without a canvas.
 */
#include "game/ui/framework/components/UISefeProxy.h"

#include "engine/input/Input.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/ui/framework/components/ScreenShape.h"

namespace game {

void UISefeProxy::Start() {
    if (auto* canvas = gameObject().GetComponent<tf::Canvas>()) {
        // A 1536 x 2048 screen has 0.75 and gets 1; a 1080 x 1920 one has 0.5625 and gets 0.
        canvas->matchWidthOrHeight = ScreenAspect() > 0.7f ? 1.0f : 0.0f;
        canvas->FitScreen(tf::Input::screenSize());
    }
}

TF_REGISTER_COMPONENT(UISefeProxy)

}  // namespace game
