/*
 * Collects the heaps of a soil template and restores them for reuse. Awake builds the handle list
 * from the content's paths, or from the direct children when there are none, and Reset walks that
 * list.
 */
#include "game/world/unlock/SoilProxy.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/core/ObjectPool.h"

namespace game {

void SoilProxy::Awake() {
    childList.clear();
    if (childPaths.empty()) {
        for (int i = 0; i < gameObject().childCount(); ++i) {
            childList.emplace_back(gameObject().GetChild(i));
        }
        return;
    }
    for (const std::string& path : childPaths) {
        childList.emplace_back(gameObject().Find(path));
    }
}

void SoilProxy::Reset() {
    for (const auto& child : childList) {
        if (tf::GameObject* c = child.get()) {
            c->transform().SetLocalScale(glm::vec3(1.0f));
        }
    }
    gameObject().SetActive(false);
    gameObject().SetParent(ObjectPool::Instance().GetTrans(), false);
}

}  // namespace game

// The content's field childList fills childPaths, not the member of the same name, which Awake
// fills with handles.
TF_REGISTER_COMPONENT_NAMED(game::SoilProxy, "SoilProxy",
                            [](auto& t) { t.Field("childList", &game::SoilProxy::childPaths); })
