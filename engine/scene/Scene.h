#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ComponentKind.h"
#include "engine/scene/ComponentList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace tf {

// The tree of game objects and the component ticks over it. One scene is current at a time
// (the engine's); GameObject::Create uses it.
// The scene keeps a list per tick of the enabled components on active objects that take that
// tick, and a list per engine kind (ComponentKind), updated as components are enabled and
// disabled (by SetEnabled, activation, re-parenting, destruction). A tick walk visits its list
// in the order the components were enabled (parent before child, components in order, for what
// is enabled together); what the ticks enable joins the next walk, what they disable or
// destroy is skipped at once.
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

    // The enabled components of `kind` on active objects, in the order they were enabled, for
    // systems that would otherwise search the tree (the renderers). Valid until the scene next
    // changes.
    std::span<Component* const> ComponentsOfKind(ComponentKind kind);
    // The first of them whose object and itself are not about to be destroyed, or nullptr.
    template <class T>
    T* FirstOfKind(ComponentKind kind);
    // How many components take `tick` now.
    std::size_t TickingCount(Tick tick) const;

  private:
    friend class GameObject;
    friend class Component;
    // Called as a component's OnEnable is about to run (and when its ticks change), and as its
    // OnDisable is about to run.
    void Enlist(Component& c);
    void Delist(Component& c);
    // A component joins an object of this scene, takes on ticks, or is destroyed. The lists keep
    // room for every component that may join them, made as components are made (which allocates
    // anyway): enabling pooled objects never grows a list mid-play.
    void Adopt(Component& c);
    void CountIn(Component& c, TickMask ticks);
    void Release(const Component& c);
    template <void (Component::*Hook)()>
    void RunTicks(ComponentList& list);
    void QueueStart(Component* c) { pendingStart_.push_back(c); }
    std::vector<std::unique_ptr<GameObject>>& roots() { return roots_; }
    void DestroyNow(GameObject* object);

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Handle<Component>> pendingStart_;
    std::vector<Handle<GameObject>> pendingDestroy_;
    std::vector<Handle<Component>> pendingDestroyComponents_;
    std::array<ComponentList, 3> ticks_{ComponentList(0), ComponentList(1), ComponentList(2)};
    std::array<ComponentList, kComponentKindCount> kinds_ =
        MakeComponentLists<kComponentKindCount>(Component::kKindListPlace);
    // How many components of the scene, enabled or not, may join each list.
    std::array<std::size_t, 3> members_{};
    std::array<std::size_t, kComponentKindCount> kindMembers_{};
};

template <class T>
T* Scene::FirstOfKind(ComponentKind kind) {
    for (Component* c : ComponentsOfKind(kind)) {
        if (!c->destroyPending() && !c->gameObject().destroyPending()) {
            return static_cast<T*>(c);
        }
    }
    return nullptr;
}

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
