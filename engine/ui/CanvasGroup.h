#pragma once

#include "engine/scene/Component.h"

namespace tf {

class GameObject;

// Fades and blocks a whole UI subtree: the alpha multiplies into every graphic below it.
class CanvasGroup : public Component {
  public:
    CanvasGroup() { SetKind(ComponentKind::CanvasGroup); }
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Product of the alphas of every group from `object` up to the root (or an ignoring group).
    static float EffectiveAlpha(const GameObject& object);
    // Whether pointer events may reach `object`.
    static bool AllowsRaycast(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace tf
