#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/core/EnumTraits.h"
#include "game/core/PoolFreeList.h"
#include "game/core/Singleton.h"

namespace tf {
class Prefab;
}

namespace game {

// The shared pool of scene objects made from templates under "Prefab/". Objects are given
// back with Recycle and handed out again first-in first-out, so the streams of logs, vehicles
// and effects allocate nothing once warm. Each template is loaded once, cached by name alone.
class ObjectPool : public Singleton<ObjectPool> {
  public:
    using TemplateLoader = std::function<std::shared_ptr<const tf::Prefab>(const std::string&)>;

    // Free objects by the name they had when recycled (template name + "(Clone)").
    std::unordered_map<std::string, PoolFreeList> poolDic;
    // Loaded templates by template name (no folder).
    std::unordered_map<std::string, std::shared_ptr<const tf::Prefab>> GODic;

    // Creates the pool root, an object named "Pool".
    void Init();

    // Takes a free object of the template or makes one, under `parent` (the scene root when
    // null). `path` is the folder below "Prefab/" (empty: none). Returns nullptr, after the
    // loader's error line, when the template does not exist.
    tf::GameObject* GetGO(std::string_view path, std::string_view prefabName,
                          tf::GameObject* parent, bool isResetPos);
    tf::GameObject* Get(std::string_view path, std::string_view prefabName, tf::GameObject* parent,
                        bool isResetPos) {
        return GetGO(path, prefabName, parent, isResetPos);
    }
    tf::GameObject* Get(std::string_view path, std::string_view prefabName, bool isResetPos) {
        return GetGO(path, prefabName, GetTrans(), isResetPos);
    }
    tf::GameObject* Get(std::string_view prefabName, tf::GameObject* parent, bool isResetPos) {
        return GetGO({}, prefabName, parent, isResetPos);
    }
    tf::GameObject* Get(std::string_view prefabName, bool isResetPos) {
        return GetGO({}, prefabName, GetTrans(), isResetPos);
    }
    // Template names given as enum values use the value's name.
    template <NamedEnum E>
    tf::GameObject* GetGO(std::string_view path, E prefabName, tf::GameObject* parent,
                          bool isResetPos) {
        return GetGO(path, std::string_view(EnumName(prefabName)), parent, isResetPos);
    }

    // Gives an object back: inactive, filed under its current name; with `isResetParent` it
    // moves under the pool root keeping its world placement.
    tf::GameObject* Recycle(tf::GameObject* o, bool isResetParent);

    // The pool root ("Pool"), or nullptr before Init.
    tf::GameObject* GetTrans() const { return poolTrans_.get(); }
    tf::GameObject* PoolTrans() const { return GetTrans(); }
    // Forgets free lists and templates; the objects themselves stay where they are.
    void Clear();

    // Where templates come from: by default the resource files through the prefab loader.
    void SetTemplateLoader(TemplateLoader loader) { loader_ = std::move(loader); }
    static std::shared_ptr<const tf::Prefab> LoadTemplate(const std::string& resourcePath);

  private:
    tf::Handle<tf::GameObject> poolTrans_;
    TemplateLoader loader_;
    std::string key_;  // reused for the "(Clone)" key
};

}  // namespace game
