/*
 * Copies the look of one of two template renderers onto a vehicle's body and registers both
 * templates as named component fields.
 */
#include "game/world/transport/SkinmeshProxy.h"

#include "engine/prefab/ComponentBuilder.h"

namespace game {

void SkinmeshProxy::ApplyTo(tf::MeshRenderer* target, bool ad) const {
    const tf::MeshRenderer* look = ad ? adMesh.get() : normalMesh.get();
    if (target == nullptr || look == nullptr) {
        return;
    }
    target->shape = look->shape;
    target->size = look->size;
    target->segments = look->segments;
    // Only the colour is taken, so the target keeps the rest of its material.
    target->material.color = look->material.color;
}

TF_REGISTER_COMPONENT(SkinmeshProxy, [](auto& t) {
    t.Field("normalMesh", &SkinmeshProxy::normalMesh).Field("adMesh", &SkinmeshProxy::adMesh);
})

}  // namespace game
