#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace tf {

// The tree of game objects and the component ticks over it. One scene is current at a time
// (the engine's); GameObject::Create uses it.
class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* Current();
    static void SetCurrent(Scene* scene);

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    int rootCount() const { return static_cast<int>(roots_.size()); }
    GameObject* GetRoot(int index) const;
    // "Root/BG/btnClose": the first name is a root object's.
    GameObject* Find(std::string_view path) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;
    int ObjectCount() const;

    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);
    void DestroyAll();

    // The frame loop calls these in order.
    void RunStarts();
    void RunUpdate();
    void RunLateUpdate();
    void RunFixedUpdate();
    void FlushDestroyed();

  private:
    friend class GameObject;
    void QueueStart(Component* c) { pendingStart_.push_back(c); }
    std::vector<std::unique_ptr<GameObject>>& roots() { return roots_; }
    template <class F>
    void CollectTickList(F&& wants);
    void DestroyNow(GameObject* object);

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Handle<Component>> pendingStart_;
    std::vector<Handle<GameObject>> pendingDestroy_;
    std::vector<Handle<Component>> pendingDestroyComponents_;
    std::vector<Component*> tickList_;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (const auto& root : roots_) {
        if (T* t = root->GetComponentInChildren<T>(includeInactive)) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
void Scene::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    for (const auto& root : roots_) {
        root->GetComponentsInChildren<T>(out, includeInactive);
    }
}

}  // namespace tf
