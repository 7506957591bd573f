#include "game/world/unlock/SoilProxy.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"

namespace game {

void SoilProxy::Awake() {
    childList.clear();
    for (int i = 0; i < gameObject().childCount(); ++i) {
        childList.emplace_back(gameObject().GetChild(i));
    }
}

}  // namespace game

TF_REGISTER_COMPONENT_NAMED(game::SoilProxy, "SoilProxy")
