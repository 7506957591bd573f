/*
 * Keeps the tree of game objects and turns changes of activity into component hooks. SetActive and
 * SetParent first update the active flags of the whole affected subtree, collecting the objects
 * that changed, and only then run hooks, so a hook sees a consistent tree. Enabling walks that
 * list forwards and disabling walks it backwards. RunAwakeAndEnable and RunDisable guard each
 * component with its own flags, so reaching one twice does not repeat its hooks.
 */
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/scene/Scene.h"

namespace tf {

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    // A parent's scene wins over the current one, so a child starts in the same scene as its
    // parent.
    Scene* scene = parent != nullptr ? &parent->scene() : Scene::Current();
    if (scene == nullptr) {
        LogError(fmt::format("GameObject::Create '{}': no current scene", name));
        return nullptr;
    }
    return scene->CreateObject(std::move(name), parent);
}

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Children first, then components: callbacks already ran (Scene::DestroyNow).
    children_.clear();
    components_.clear();
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)].get();
}

// Searches the owning list, so the cost grows with the number of siblings; -1 means the object is
// not in it.
int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ != nullptr ? parent_->children_ : scene_.roots();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ != nullptr ? parent_->children_ : scene_.roots();
    const int current = GetSiblingIndex();
    if (current < 0) {
        return;
    }
    // The index is the final position, counted after removal: moving A to 2 in [A, B, C, D] erases
    // it, leaving [B, C, D], then inserts it to give [B, C, A, D]. The upper clamp, size - 1, is
    // then the end of the shortened list.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[static_cast<std::size_t>(current)]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(self));
}

// Takes one name per round: "Root/BG" looks for "Root" among the children, then "BG" among that
// child's children. The first sibling with a matching name is followed with no backtracking, and
// an empty path returns this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node != nullptr) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : node->children_) {
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node);
}

void GameObject::SetLayerRecursively(int layer) {
    ForEachInTree([layer](GameObject& go) { go.layer_ = layer; });
}

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    auto& list = parent_ != nullptr ? parent_->children_ : scene_.roots();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            // Ownership is moved out before the erase, which would otherwise destroy the object.
            // The caller must store the result to keep the object alive.
            std::unique_ptr<GameObject> self = std::move(*it);
            list.erase(it);
            parent_ = nullptr;
            return self;
        }
    }
    return nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) {
        return;
    }
    // Starts at the new parent itself, so passing this object is refused too. A cycle would leave
    // the subtree owning itself, unreachable from the roots.
    for (GameObject* p = newParent; p != nullptr; p = p->parent_) {
        if (p == this) {
            LogError(
                fmt::format("SetParent: '{}' cannot become a child of its own descendant", name_));
            return;
        }
    }
    if (newParent != nullptr && &newParent->scene_ != &scene_) {
        LogError(fmt::format("SetParent: '{}' and its new parent are in different scenes", name_));
        return;
    }
    // Read before detaching, because the world values depend on the old parent chain.
    const glm::vec3 worldPos = transform_.position();
    const glm::quat worldRot = transform_.rotation();
    const glm::vec3 worldScale = transform_.lossyScale();

    std::unique_ptr<GameObject> self = DetachFromParent();
    parent_ = newParent;
    if (newParent != nullptr) {
        newParent->children_.push_back(std::move(self));
    } else {
        scene_.roots().push_back(std::move(self));
    }

    transform_.dirty_ = false;  // force the subtree to be marked below
    transform_.MarkDirty();
    // Without this the local values stay as they were, and the object takes its place relative to
    // the new parent.
    if (worldPositionStays) {
        if (newParent != nullptr) {
            const Transform& pt = newParent->transform_;
            const glm::vec3 ps = pt.lossyScale();
            transform_.localPosition_ = pt.InverseTransformPoint(worldPos);
            transform_.localRotation_ = glm::normalize(glm::inverse(pt.rotation()) * worldRot);
            // A world scale of 6 under a parent scale of 2 gives 3. On an axis where the parent's
            // scale is 0 the world value is kept, avoiding a division by zero.
            transform_.localScale_ = glm::vec3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                                               ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                                               ps.z != 0 ? worldScale.z / ps.z : worldScale.z);
        } else {
            transform_.localPosition_ = worldPos;
            transform_.localRotation_ = worldRot;
            transform_.localScale_ = worldScale;
        }
        transform_.MarkDirty();
    }

    // Hooks come last, once links and transform are final. Moving between two active parents
    // changes no flag and so runs none.
    std::vector<GameObject*> changed;
    RefreshActiveInHierarchy(changed);
    if (changed.empty()) {
        return;
    }
    if (activeInHierarchy_) {
        for (GameObject* go : changed) {
            for (std::size_t i = 0; i < go->components_.size(); ++i) {
                go->RunAwakeAndEnable(*go->components_[i]);
            }
        }
    } else {
        for (auto it = changed.rbegin(); it != changed.rend(); ++it) {
            GameObject* go = *it;
            for (std::size_t i = go->components_.size(); i-- > 0;) {
                go->RunDisable(*go->components_[i]);
                if (auto* routines = RoutineScheduler::Current()) {
                    routines->StopAll(go->components_[i].get());
                }
            }
        }
    }
}

void GameObject::RefreshActiveInHierarchy(std::vector<GameObject*>& changed) {
    const bool parentActive = parent_ == nullptr || parent_->activeInHierarchy_;
    const bool now = activeSelf_ && parentActive;
    // An unchanged flag ends the descent, since the children depend on nothing else above them. A
    // child switched off itself therefore stays out of the list, along with its subtree.
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        changed.push_back(this);
        for (auto& child : children_) {
            child->RefreshActiveInHierarchy(changed);
        }
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    // One reused list per nesting level (an OnEnable may switch other objects): showing and
    // hiding objects every frame allocates nothing once warm.
    static std::vector<std::vector<GameObject*>> lists;
    // Counts the SetActive calls now running, so a nested call takes the next list rather than the
    // one being walked.
    static std::size_t depth = 0;
    if (lists.size() <= depth) {
        lists.resize(depth + 1);
    }
    // Moved out to a local, because a nested call may resize the pool and relocate the lists in
    // it.
    std::vector<GameObject*> changed = std::move(lists[depth]);
    changed.clear();
    ++depth;
    // Declared after the list, so it is destroyed first and can still hand the buffer back to its
    // level.
    struct Release {
        std::vector<GameObject*>& list;
        std::vector<std::vector<GameObject*>>& pool;
        std::size_t& level;
        ~Release() {
            --level;
            pool[level] = std::move(list);
        }
    } release{changed, lists, depth};
    RefreshActiveInHierarchy(changed);
    if (active) {
        // Parent first, components in order.
        for (GameObject* go : changed) {
            // Indexed with the size read again each time, because a hook may add components and
            // reallocate the vector.
            for (std::size_t i = 0; i < go->components_.size(); ++i) {
                // Checked for each component, as an earlier hook may have switched this object off
                // again.
                if (go->activeInHierarchy_) {
                    go->RunAwakeAndEnable(*go->components_[i]);
                }
            }
        }
    } else {
        // The reverse: deepest last-enabled first. Deactivation stops the objects' routines.
        for (auto it = changed.rbegin(); it != changed.rend(); ++it) {
            GameObject* go = *it;
            for (std::size_t i = go->components_.size(); i-- > 0;) {
                Component& c = *go->components_[i];
                go->RunDisable(c);
                // Called even when RunDisable had nothing to do: StartCoroutine checks the
                // object's activity and not the component's enabled flag, so a disabled component
                // can own routines.
                if (auto* routines = RoutineScheduler::Current()) {
                    routines->StopAll(&c);
                }
            }
        }
    }
}

void GameObject::RunAwakeAndEnable(Component& c) {
    if (c.destroyPending_ || !activeInHierarchy_) {
        return;
    }
    if (!c.awoken_) {
        // Set before the call, so that an Awake which switches its component off and on does not
        // run Awake again.
        c.awoken_ = true;
        c.Awake();
    }
    // Everything is tested again because Awake may have disabled the component, deactivated the
    // object or already led to OnEnable.
    if (c.enabled_ && !c.enabledCalled_ && activeInHierarchy_ && !c.destroyPending_) {
        c.enabledCalled_ = true;
        scene_.Enlist(c);
        c.OnEnable();
        // Once started_ is set, enabling the component again queues no second Start.
        if (!c.started_) {
            scene_.QueueStart(&c);
        }
    }
}

void GameObject::RunDisable(Component& c) {
    // A component that never reached OnEnable gets no OnDisable. Clearing the flag first keeps a
    // nested call from repeating the hook.
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        scene_.Delist(c);
        c.OnDisable();
    }
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set and the component stored before any hook, so Awake can use its object and
    // find itself there. On an inactive object the hooks wait until it is activated.
    raw->owner_ = this;
    scene().Adopt(*raw);
    components_.push_back(std::move(component));
    if (activeInHierarchy_ && !destroyPending_) {
        RunAwakeAndEnable(*raw);
    }
    return raw;
}

void Destroy(GameObject* object) {
    if (object != nullptr) {
        object->scene().Destroy(object);
    }
}

// The component must already be attached, since the scene is reached through its owner.
void Destroy(Component* component) {
    if (component != nullptr) {
        component->gameObject().scene().Destroy(component);
    }
}

void DestroyImmediate(GameObject* object) {
    if (object != nullptr) {
        object->scene().DestroyImmediate(object);
    }
}

}  // namespace tf
