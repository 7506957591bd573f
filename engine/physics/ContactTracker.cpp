/*
 * Turns Bullet's contact manifolds into enter and exit calls on components. Collect compares the
 * pairs touching now with those of its previous run and queues events, and Dispatch delivers them.
 * Between the two, pairs_ holds the current pairs, sorted for binary search, with a flag for those
 * whose enter event has gone out. OnRemoved uses that flag to tell the trigger partners of a
 * leaving collider, then drops its pairs.
 */
#include "engine/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/GameObject.h"

namespace tf {
namespace {

// Triggers count exact overlap only; solid contacts also count when resting within a hair.
constexpr float kTriggerDepth = 0.0f;
constexpr float kTouchDistance = 0.01f;

glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// A living collider is not enough: one that left the world has id 0, and one that came back under
// another id must not get the old event.
bool StillRegistered(const Handle<Collider>& h, std::uint32_t id) {
    return h.get() != nullptr && h->physicsId() == id;
}

// Calls `call` on every enabled component of the collider's object, stopping if the collider
// goes away meanwhile.
template <class F>
void ForEachListener(Collider& self, F&& call) {
    Handle<Collider> keep(&self);
    GameObject& go = self.gameObject();
    for (std::size_t i = 0; i < go.components().size() && keep; ++i) {
        Component* c = go.components()[i].get();
        if (c->isActiveAndEnabled()) {
            call(*c);
        }
    }
}

// A trigger pair needs one side that is not static, while a solid pair needs a dynamic one.
bool EventsBetween(const PhysicsBody& a, const PhysicsBody& b, bool trigger) {
    if (trigger) {
        return a.mode != BodyMode::Static || b.mode != BodyMode::Static;
    }
    return a.mode == BodyMode::Dynamic || b.mode == BodyMode::Dynamic;
}

}  // namespace

// Dispatch must run between two calls: events still queued are dropped here, and a pair already in
// pairs_ gets no second enter event.
void ContactTracker::Collect(btDispatcher& dispatcher, const LayerCollisionMatrix& matrix) {
    next_.clear();
    events_.clear();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        PhysicsBody* a = BodyOf(m->getBody0());
        PhysicsBody* b = BodyOf(m->getBody1());
        if (points == 0 || a == nullptr || b == nullptr) {
            continue;
        }
        const bool trigger = a->trigger || b->trigger;
        // Layers are read anew each time, so an announced trigger pair whose layers stop colliding
        // drops out and gets its exit event.
        if (!EventsBetween(*a, *b, trigger) ||
            !matrix.Collides(a->collider->gameObject().layer(),
                             b->collider->gameObject().layer())) {
            continue;
        }
        // The smallest distance is the deepest point: of 0.004, -0.02 and 0.001 the second wins.
        int deepest = 0;
        for (int p = 1; p < points; ++p) {
            if (m->getContactPoint(p).getDistance() < m->getContactPoint(deepest).getDistance()) {
                deepest = p;
            }
        }
        const btManifoldPoint& pt = m->getContactPoint(deepest);
        // At a gap of 0.005 a solid pair still counts as touching and a trigger pair does not.
        if (pt.getDistance() > (trigger ? kTriggerDepth : kTouchDistance)) {
            continue;
        }
        // The lower id goes first, so bodies 9 and 4 are stored as (4, 9) whichever way Bullet
        // lists them. The normal and the point below must follow the swap.
        const bool swapped = a->id > b->id;
        if (swapped) {
            std::swap(a, b);
        }
        next_.push_back({a->id, b->id, trigger, false, a->collider, b->collider});
        // pairs_ still holds the previous run's pairs here. A pair found there is not new: it
        // keeps its flag and queues nothing.
        if (const Pair* old = FindPair(a->id, b->id)) {
            next_.back().announced = old->announced;
            continue;
        }
        // Bullet's normal points from body 1 towards body 0.
        const glm::vec3 normal = swapped ? -ToGlm(pt.m_normalWorldOnB) : ToGlm(pt.m_normalWorldOnB);
        const glm::vec3 relative =
            ToGlm(a->body->getLinearVelocity()) - ToGlm(b->body->getLinearVelocity());
        // The point is taken on the surface of a, which after a swap is Bullet's body 1.
        const glm::vec3 point =
            ToGlm(swapped ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA());
        events_.push_back({trigger ? Kind::TriggerEnter : Kind::CollisionEnter, a->id, b->id,
                           a->collider, b->collider, point, normal, relative});
    }
    // Both the removal of neighbouring duplicates and the binary searches need this order.
    std::sort(next_.begin(), next_.end());
    // Two bodies can share more than one manifold: one pair (the first keeps its flag).
    next_.erase(
        std::unique(next_.begin(), next_.end(),
                    [](const Pair& x, const Pair& y) { return x.lo == y.lo && x.hi == y.hi; }),
        next_.end());
    // Solid pairs end silently, and a trigger pair whose enter event was never delivered gets no
    // exit event.
    for (const Pair& old : pairs_) {
        if (old.trigger && old.announced && !std::binary_search(next_.begin(), next_.end(), old)) {
            events_.push_back({Kind::TriggerExit, old.lo, old.hi, old.a, old.b, {}, {}, {}});
        }
    }
    pairs_.swap(next_);
}

// The result points into pairs_ and is good only until that list changes.
ContactTracker::Pair* ContactTracker::FindPair(std::uint32_t lo, std::uint32_t hi) {
    Pair key;
    key.lo = lo;
    key.hi = hi;
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key);
    return it != pairs_.end() && it->lo == lo && it->hi == hi ? &*it : nullptr;
}

void ContactTracker::Dispatch() {
    // Index loop over a list that handlers cannot touch: they only change pairs_.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const Event e = events_[i];
        if (!StillRegistered(e.a, e.idA) || !StillRegistered(e.b, e.idB)) {
            continue;  // a side left the world before its turn (its partner heard already)
        }
        // An exit event has no entry to look up, as Collect has already left its pair out of
        // pairs_.
        if (e.kind != Kind::TriggerExit) {
            Pair* p = FindPair(e.idA, e.idB);
            if (p == nullptr) {
                continue;
            }
            // Set before delivery: a handler may remove a collider, and OnRemoved then needs the
            // flag to report the exit. It also erases from pairs_, after which p must not be used.
            p->announced = true;
        }
        Deliver(e);
    }
    events_.clear();
}

void ContactTracker::OnRemoved(const PhysicsBody& body) {
    // Only the partner hears of it: the leaving collider's object is going inactive.
    const std::size_t first = leavingPartners_.size();
    for (const Pair& p : pairs_) {
        if ((p.lo == body.id || p.hi == body.id) && p.trigger && p.announced) {
            leavingPartners_.push_back(p.lo == body.id ? p.b : p.a);
        }
    }
    // Dropped before any handler runs, so a partner removed by a handler does not report the same
    // pair again.
    std::erase_if(pairs_, [&](const Pair& p) { return p.lo == body.id || p.hi == body.id; });
    Collider& leaving = *body.collider;
    const std::size_t end = leavingPartners_.size();
    for (std::size_t i = first; i < end; ++i) {
        // By index and by value: a handler's own removals push onto the same list.
        const Handle<Collider> h = leavingPartners_[i];
        // An earlier handler may have destroyed this partner or taken it out of the world.
        if (Collider* other = h.get(); other != nullptr && other->inWorld()) {
            ForEachListener(*other, [&](Component& c) { c.OnTriggerExit(leaving); });
        }
    }
    leavingPartners_.erase(leavingPartners_.begin() + static_cast<std::ptrdiff_t>(first),
                           leavingPartners_.end());
}

// Both handles must be alive on entry, which Dispatch checks. The lower id hears first.
void ContactTracker::Deliver(const Event& e) {
    Collider& a = *e.a.get();
    Collider& b = *e.b.get();
    switch (e.kind) {
        case Kind::TriggerEnter:
            ForEachListener(a, [&](Component& c) { c.OnTriggerEnter(b); });
            // The handlers of a may have removed either collider, so both are checked again before
            // b is called.
            if (StillRegistered(e.b, e.idB) && StillRegistered(e.a, e.idA)) {
                ForEachListener(b, [&](Component& c) { c.OnTriggerEnter(a); });
            }
            break;
        case Kind::TriggerExit:
            ForEachListener(a, [&](Component& c) { c.OnTriggerExit(b); });
            if (StillRegistered(e.b, e.idB) && StillRegistered(e.a, e.idA)) {
                ForEachListener(b, [&](Component& c) { c.OnTriggerExit(a); });
            }
            break;
        case Kind::CollisionEnter: {
            const Collision forA{&b, e.point, e.normal, e.relativeVelocity};
            ForEachListener(a, [&](Component& c) { c.OnCollisionEnter(forA); });
            if (StillRegistered(e.b, e.idB) && StillRegistered(e.a, e.idA)) {
                // The other side gets the mirrored view: a normal of (0, 1, 0) for a is (0, -1, 0)
                // for b, at the same point.
                const Collision forB{&a, e.point, -e.normal, -e.relativeVelocity};
                ForEachListener(b, [&](Component& c) { c.OnCollisionEnter(forB); });
            }
            break;
        }
    }
}

}  // namespace tf
