#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace tf {

// The layout and ray-cast passes look up the engine's UI components on every node each frame:
// by kind tag instead of a dynamic_cast per component, with the same answer as GetComponent
// (the first live one). Every type derived from a kind shares its tag.
template <class T>
T* FindOfKind(const GameObject& object, ComponentKind kind) {
    for (const auto& c : object.components()) {
        if (c->kind() == kind && !c->destroyPending()) {
            return static_cast<T*>(c.get());
        }
    }
    return nullptr;
}

// A node's graphic: the engine's graphics are images and texts.
inline Graphic* FindGraphic(const GameObject& object) {
    for (const auto& c : object.components()) {
        const ComponentKind k = c->kind();
        if ((k == ComponentKind::Image || k == ComponentKind::Text) && !c->destroyPending()) {
            return static_cast<Graphic*>(c.get());
        }
    }
    return nullptr;
}

}  // namespace tf
