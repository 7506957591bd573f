/*
 * Hands out scene objects by template name and takes them back for reuse. GetGO tries the free
 * list first, then the cached template, then the loader, and instantiates only when no live free
 * object is left. Recycle files an object under its name, which GetGO has set to the same key it
 * searches by, so the two meet in poolDic.
 */
#include "game/core/ObjectPool.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/prefab/Prefab.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LocalAssetMgr.h"

namespace game {

// A repeated call keeps the existing root, so objects parked under it stay where they are.
void ObjectPool::Init() {
    if (!poolTrans_) {
        poolTrans_ = tf::GameObject::Create("Pool");
    }
}

std::shared_ptr<const tf::Prefab> ObjectPool::LoadTemplate(const std::string& resourcePath) {
    constexpr std::string_view kFolder = "Prefab/";
    // The loader takes names relative to the folder: "Prefab/Cars/Truck" becomes "Cars/Truck", and
    // a name without the prefix passes unchanged.
    std::string_view name = resourcePath;
    if (name.starts_with(kFolder)) {
        name.remove_prefix(kFolder.size());
    }
    return LocalAssetMgr::Instance().Load_Prefab(name);
}

tf::GameObject* ObjectPool::GetGO(std::string_view path, std::string_view prefabName,
                                  tf::GameObject* parent, bool isResetPos) {
    key_.assign(prefabName);
    key_ += "(Clone)";
    tf::GameObject* go = nullptr;
    if (auto it = poolDic.find(key_); it != poolDic.end()) {
        auto& list = it->second;
        while (go == nullptr && !list.empty()) {
            go = list.pop_front().get();  // null when someone destroyed a pooled object
        }
        if (go != nullptr) {
            go->SetParent(parent, true);
        }
    }
    if (go == nullptr) {
        std::shared_ptr<const tf::Prefab> templ;
        if (auto it = GODic.find(std::string(prefabName)); it != GODic.end()) {
            templ = it->second;
        } else {
            // Path "Cars" with name "Truck" gives "Prefab/Cars/Truck"; an empty path gives
            // "Prefab/Truck", without a double slash.
            const std::string resource = path.empty()
                                             ? fmt::format("Prefab/{}", prefabName)
                                             : fmt::format("Prefab/{}/{}", path, prefabName);
            templ = loader_ ? loader_(resource) : LoadTemplate(resource);
            if (templ == nullptr) {
                return nullptr;  // not cached: a later request tries again
            }
            GODic.emplace(std::string(prefabName), templ);
        }
        go = tf::Instantiate(*templ, parent);
        if (go == nullptr) {
            return nullptr;
        }
    }
    // Recycle reads this name to choose the free list, so an object renamed while in use is filed
    // under another key and not found here.
    go->SetName(key_);
    if (isResetPos) {
        go->transform().SetLocalPosition(glm::vec3(0.0f));
        go->transform().SetLocalEulerAngles(glm::vec3(0.0f));
    }
    // A reused object was switched off by Recycle and wakes only here, once its parent, name and
    // any reset position are in place.
    go->SetActive(true);
    return go;
}

tf::GameObject* ObjectPool::Recycle(tf::GameObject* o, bool isResetParent) {
    if (o == nullptr) {
        tf::LogError("ObjectPool.Recycle: no object given");
        return nullptr;
    }
    poolDic[o->name()].push_back(o);
    // A recycled object may still be mid-flight: its tweens must not move it in the pool.
    o->ForEachInTree([](tf::GameObject& go) { tf::KillTweens(&go); });
    if (isResetParent) {
        o->SetParent(GetTrans(), true);
    }
    o->SetActive(false);
    return o;
}

void ObjectPool::Clear() {
    poolDic.clear();
    GODic.clear();
}

}  // namespace game
