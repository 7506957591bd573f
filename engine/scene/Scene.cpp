/*
 * Owns the tree of game objects through its roots and drives the start, tick and destroy callbacks
 * of their components. Destroy only marks and queues; FlushDestroyed takes the queued things apart
 * later, while DestroyImmediate and DestroyAll go through DestroyNow at once. The queues hold
 * handles, so an entry whose object has gone in the meantime reads as nullptr and is skipped.
 * Components enter the tick and kind lists through Enlist and leave through Delist, and the member
 * counts kept by Adopt, CountIn and Release decide how much room those lists get.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace tf {
namespace {
Scene* g_current = nullptr;
}

Scene::Scene() {
    // The first scene makes itself current; a later one needs SetCurrent while another is current.
    if (g_current == nullptr) {
        g_current = this;
    }
}

Scene::~Scene() {
    // Comes before g_current is cleared, so that OnDestroy callbacks still find this scene through
    // Current().
    DestroyAll();
    if (g_current == this) {
        g_current = nullptr;
    }
}

Scene* Scene::Current() {
    return g_current;
}
void Scene::SetCurrent(Scene* scene) {
    g_current = scene;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> go(new GameObject(*this, std::move(name)));
    GameObject* raw = go.get();
    if (parent != nullptr) {
        parent->children_.push_back(std::move(go));
        raw->parent_ = parent;
        // A child made under an inactive parent starts out inactive in the hierarchy; a root keeps
        // what its constructor set.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        roots_.push_back(std::move(go));
    }
    return raw;
}

GameObject* Scene::GetRoot(int index) const {
    if (index < 0 || index >= rootCount()) {
        return nullptr;
    }
    return roots_[static_cast<std::size_t>(index)].get();
}

// "A/B/C" looks for a root "A" and hands "B/C" to its own Find. Roots may share a name, so a miss
// under one goes on to the next.
GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name() == first) {
            if (slash == std::string_view::npos) {
                return root.get();
            }
            if (GameObject* found = root->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

int Scene::ObjectCount() const {
    int count = 0;
    for (const auto& root : roots_) {
        root->ForEachInTree([&](GameObject&) { ++count; });
    }
    return count;
}

void Scene::Destroy(GameObject* object) {
    if (object == nullptr || object->destroyPending_) {
        return;
    }
    // Marks the descendants too: a later Destroy on one of them returns early, as the queued top
    // object takes it along.
    object->ForEachInTree([](GameObject& go) { go.destroyPending_ = true; });
    pendingDestroy_.push_back(object);
}

void Scene::Destroy(Component* component) {
    if (component == nullptr || component->destroyPending_) {
        return;
    }
    component->destroyPending_ = true;
    pendingDestroyComponents_.push_back(component);
}

void Scene::DestroyNow(GameObject* object) {
    // Disable callbacks children first (the reverse of enabling), then OnDestroy likewise.
    std::vector<GameObject*> tree;
    // A flat list taken before any callback runs; both passes below walk it backwards.
    object->ForEachInTree([&](GameObject& go) { tree.push_back(&go); });
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject& go = **it;
        go.destroyPending_ = true;
        for (std::size_t i = go.components_.size(); i-- > 0;) {
            Component& c = *go.components_[i];
            go.RunDisable(c);
            if (auto* routines = RoutineScheduler::Current()) {
                routines->StopAll(&c);
            }
        }
    }
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject& go = **it;
        for (std::size_t i = go.components_.size(); i-- > 0;) {
            Component& c = *go.components_[i];
            if (c.awoken_) {
                // Cleared before the call, so that a callback leading back here cannot run
                // OnDestroy twice.
                c.awoken_ = false;
                c.OnDestroy();
            }
        }
    }
    // Takes the object out of its owner's list and deletes it with its whole subtree. The raw
    // pointers in `tree` are dead from here on.
    object->DetachFromParent().reset();
}

void Scene::DestroyImmediate(GameObject* object) {
    if (object != nullptr) {
        DestroyNow(object);
    }
}

void Scene::DestroyAll() {
    FlushDestroyed();
    while (!roots_.empty()) {
        // DestroyNow removes the root from roots_, which is what ends this loop. Roots created by
        // an OnDestroy meanwhile are taken as well.
        DestroyNow(roots_.back().get());
    }
    pendingStart_.clear();
}

void Scene::RunStarts() {
    // Index loop: a Start may add components, which queue their own Start behind.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        // Copied out of the queue first, because a Start that queues more may reallocate
        // pendingStart_.
        Component* c = pendingStart_[i].get();
        if (c == nullptr || c->started_ || c->destroyPending_) {
            continue;
        }
        if (!c->isActiveAndEnabled()) {
            continue;  // starts when it is next enabled
        }
        // Set before the call, so a component queued twice still starts once.
        c->started_ = true;
        c->Start();
    }
    pendingStart_.clear();
}

namespace {
// Position of a tick's list in ticks_ and of its count in members_. The Tick values themselves
// serve as mask bits in CountIn, so they cannot index the arrays.
constexpr std::size_t TickIndex(Tick tick) {
    switch (tick) {
        case Tick::Update:
            return 0;
        case Tick::LateUpdate:
            return 1;
        case Tick::FixedUpdate:
            return 2;
    }
    return 0;
}
constexpr Tick kTicks[] = {Tick::Update, Tick::LateUpdate, Tick::FixedUpdate};
}  // namespace

// Also runs when the ticks of an enabled component change, which is why it removes the component
// from the lists of ticks it does not take.
void Scene::Enlist(Component& c) {
    for (const Tick tick : kTicks) {
        ComponentList& list = ticks_[TickIndex(tick)];
        if (c.ticking(tick)) {
            list.Add(c);
        } else {
            list.Remove(c);
        }
    }
    if (c.kind_ != ComponentKind::None) {
        kinds_[static_cast<std::size_t>(c.kind_)].Add(c);
    }
}

void Scene::Delist(Component& c) {
    // Goes through every tick list, whatever ticks the component takes now.
    for (ComponentList& list : ticks_) {
        list.Remove(c);
    }
    if (c.kind_ != ComponentKind::None) {
        kinds_[static_cast<std::size_t>(c.kind_)].Remove(c);
    }
}

std::span<Component* const> Scene::ComponentsOfKind(ComponentKind kind) {
    ComponentList& list = kinds_[static_cast<std::size_t>(kind)];
    // Closes the holes left by disabled components: FirstOfKind dereferences the entries without a
    // null check.
    list.Compact();
    return list.entries();
}

std::size_t Scene::TickingCount(Tick tick) const {
    return ticks_[TickIndex(tick)].count();
}

namespace {
// Room in `list` for every component that may join it, and a quarter more for those switched
// off and on again within one frame (each leaves a hole until the next walk). It grows ahead,
// so that counting components in stays cheap.
void MakeRoom(ComponentList& list, std::size_t members) {
    // With 100 members this is 100 + 25 + 16 = 141. A smaller list reserves 282, which is enough
    // until the 214th member asks for 283.
    const std::size_t wanted = members + members / 4 + 16;
    if (list.capacity() < wanted) {
        list.Reserve(2 * wanted);
    }
}
}  // namespace

// countedTicks_ remembers which ticks were counted, so a tick switched off and on again counts
// once. A dropped tick stays counted until Release.
void Scene::CountIn(Component& c, TickMask ticks) {
    for (const Tick tick : kTicks) {
        const auto bit = static_cast<TickMask>(tick);
        if ((ticks & bit) != 0 && (c.countedTicks_ & bit) == 0) {
            c.countedTicks_ |= bit;
            const std::size_t i = TickIndex(tick);
            MakeRoom(ticks_[i], ++members_[i]);
        }
    }
}

void Scene::Adopt(Component& c) {
    CountIn(c, c.ticks_);
    if (c.kind_ != ComponentKind::None) {
        const auto i = static_cast<std::size_t>(c.kind_);
        MakeRoom(kinds_[i], ++kindMembers_[i]);
    }
}

void Scene::Release(const Component& c) {
    for (const Tick tick : kTicks) {
        // Reads countedTicks_ and not ticks_, which may have changed since, so that exactly what
        // CountIn added is taken off.
        if ((c.countedTicks_ & static_cast<TickMask>(tick)) != 0) {
            --members_[TickIndex(tick)];
        }
    }
    if (c.kind_ != ComponentKind::None) {
        --kindMembers_[static_cast<std::size_t>(c.kind_)];
    }
}

template <void (Component::*Hook)()>
void Scene::RunTicks(ComponentList& list) {
    // Done before the walk and not during it, since closing holes moves entries to other indices.
    list.Compact();
    // Only the entries present now: what the ticks enable joins the next walk. A component the
    // ticks disable leaves a hole; one they destroy is marked and skipped.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // An enabled component whose Start has not run yet is passed over until RunStarts gets to
        // it.
        if (c != nullptr && c->started_ && !c->destroyPending_) {
            (c->*Hook)();
        }
    }
}

void Scene::RunUpdate() {
    RunTicks<&Component::Update>(ticks_[TickIndex(Tick::Update)]);
}

void Scene::RunLateUpdate() {
    RunTicks<&Component::LateUpdate>(ticks_[TickIndex(Tick::LateUpdate)]);
}

void Scene::RunFixedUpdate() {
    RunTicks<&Component::FixedUpdate>(ticks_[TickIndex(Tick::FixedUpdate)]);
}

void Scene::FlushDestroyed() {
    // OnDestroy may destroy more: loop until nothing is pending.
    while (!pendingDestroyComponents_.empty() || !pendingDestroy_.empty()) {
        // The queue is moved out, so that callbacks which destroy more fill a fresh one for the
        // next round instead of changing the one being walked.
        auto components = std::move(pendingDestroyComponents_);
        pendingDestroyComponents_.clear();
        for (auto& h : components) {
            Component* c = h.get();
            // Already deleted, for example along with its object by a DestroyImmediate.
            if (c == nullptr) {
                continue;
            }
            GameObject& go = c->gameObject();
            go.RunDisable(*c);
            if (auto* routines = RoutineScheduler::Current()) {
                routines->StopAll(c);
            }
            if (c->awoken_) {
                c->awoken_ = false;
                c->OnDestroy();
            }
            // Searched for only after the callbacks, as these may have added or removed components
            // and moved its place.
            for (auto it = go.components_.begin(); it != go.components_.end(); ++it) {
                if (it->get() == c) {
                    go.components_.erase(it);
                    break;
                }
            }
        }
        auto objects = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& h : objects) {
            // Null when an ancestor earlier in the queue has already taken this object with it.
            if (GameObject* go = h.get()) {
                DestroyNow(go);
            }
        }
    }
    // The kind lists close their holes here as well as when a renderer reads them, so that
    // without one (headless runs) they do not grow by a hole each time a component is disabled.
    for (ComponentList& list : kinds_) {
        list.Compact();
    }
}

}  // namespace tf
