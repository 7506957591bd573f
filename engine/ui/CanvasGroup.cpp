/*
 * Answers how the groups above a UI object affect it. Each query starts at the object itself and
 * climbs the parents, reading the enabled groups on the way, and stops early at a group that
 * ignores its parents. Nothing is cached, so a changed flag or alpha shows in the next call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiComponents.h"

namespace tf {

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float a = 1.0f;
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (const auto* g = FindOfKind<CanvasGroup>(*o, ComponentKind::CanvasGroup);
            g != nullptr && g->enabled()) {
            // Alpha 0.5 on the object under a parent group of 0.8 gives 0.4; if the nearer group
            // ignores its parents, the result stays 0.5.
            a *= g->alpha;
            if (g->ignoreParentGroups) {
                break;
            }
        }
    }
    return a;
}

bool CanvasGroup::AllowsRaycast(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (const auto* g = FindOfKind<CanvasGroup>(*o, ComponentKind::CanvasGroup);
            g != nullptr && g->enabled()) {
            // The group's own flag is tested before ignoreParentGroups, since that setting shuts
            // out only the groups higher up.
            if (!g->blocksRaycasts) {
                return false;
            }
            if (g->ignoreParentGroups) {
                break;
            }
        }
    }
    // Reached when no group objected, which includes an object with no groups at all.
    return true;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (const auto* g = FindOfKind<CanvasGroup>(*o, ComponentKind::CanvasGroup);
            g != nullptr && g->enabled()) {
            // One non-interactable group is enough to refuse; an interactable one below it does
            // not override it unless it ignores its parents.
            if (!g->interactable) {
                return false;
            }
            if (g->ignoreParentGroups) {
                break;
            }
        }
    }
    return true;
}

TF_REGISTER_COMPONENT(CanvasGroup, [](auto& t) {
    t.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
})

}  // namespace tf
