#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"

class btDispatcher;

namespace tf {

class Collider;
class LayerCollisionMatrix;
struct PhysicsBody;

// Turns Bullet's contact manifolds into enter and exit events. Pairs are kept from one step
// to the next; what is new is an enter, what is gone is a trigger exit. Events are gathered
// first and dispatched afterwards, so handlers may freely disable, move or spawn colliders.
class ContactTracker {
  public:
    void Collect(btDispatcher& dispatcher, const LayerCollisionMatrix& matrix);
    void Dispatch();
    // A body leaves the world: its trigger partners get their exit now.
    void OnRemoved(const PhysicsBody& body);

    int pairCount() const { return static_cast<int>(pairs_.size()); }

  private:
    struct Pair {
        std::uint32_t lo = 0;
        std::uint32_t hi = 0;
        bool trigger = false;
        bool announced = false;  // its enter event has been delivered
        Handle<Collider> a, b;   // the colliders of lo and hi
        bool operator<(const Pair& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
    };
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
    struct Event {
        Kind kind;
        std::uint32_t idA, idB;
        Handle<Collider> a, b;
        glm::vec3 point, normal, relativeVelocity;  // normal from b towards a
    };

    Pair* FindPair(std::uint32_t lo, std::uint32_t hi);
    void Deliver(const Event& e);

    std::vector<Pair> pairs_;
    std::vector<Pair> next_;
    std::vector<Event> events_;
    // Partners of removed bodies still to hear their exit; a stack, as an exit handler may
    // remove further bodies. Kept to reuse its capacity.
    std::vector<Handle<Collider>> leavingPartners_;
};

}  // namespace tf
