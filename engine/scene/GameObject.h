#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace tf {

class Scene;

// A node of the scene tree: a name, an active flag, a layer, a tag, a transform and components.
// A game object owns its children and its components; the scene owns the roots. Create and
// Destroy go through the scene; destruction is deferred to the end of the frame.
class GameObject : public Object {
  public:
    // Creates an active object in the current scene, under `parent` when given.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    // Into the name's own buffer: pooled objects are renamed each time they are taken.
    void SetName(std::string_view name) { name_.assign(name); }
    Scene& scene() const { return scene_; }
    Handle<GameObject> handle() { return Handle<GameObject>(this); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerRecursively(int layer);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // Finds a descendant by a slash path of names ("Root/BG/btnClose"); inactive ones included.
    GameObject* Find(std::string_view path) const;
    // The object and its descendants, depth first, parent before children.
    template <class F>
    void ForEachInTree(F&& visit, bool includeInactive = true);

    bool destroyPending() const { return destroyPending_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false);
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false);
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Attaches an already constructed component (the prefab loader builds them by type name).
    Component* AddComponentInstance(std::unique_ptr<Component> component);

  private:
    friend class Scene;
    friend class Component;
    GameObject(Scene& scene, std::string name);

    std::unique_ptr<GameObject> DetachFromParent();
    void RefreshActiveInHierarchy(std::vector<GameObject*>& changed);
    void RunAwakeAndEnable(Component& c);
    void RunDisable(Component& c);

    Scene& scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Schedules destruction at the end of the frame (the object, its children and components).
void Destroy(GameObject* object);
void Destroy(Component* component);
// Immediate destruction, for tools and teardown; never from inside a tick.
void DestroyImmediate(GameObject* object);

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponentInstance(MakeComponent<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyPending_) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyPending_) {
            out.push_back(t);
        }
    }
}

template <class F>
void GameObject::ForEachInTree(F&& visit, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->ForEachInTree(visit, includeInactive);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) {
    T* found = nullptr;
    ForEachInTree(
        [&](GameObject& go) {
            if (found == nullptr) {
                found = go.GetComponent<T>();
            }
        },
        includeInactive);
    return found;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) {
    ForEachInTree([&](GameObject& go) { go.GetComponents<T>(out); }, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go != nullptr; go = go->parent_) {
        if (T* t = go->GetComponent<T>()) {
            return t;
        }
    }
    return nullptr;
}

}  // namespace tf
