#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/scene/Object.h"

namespace tf {

// A reference to a game object or component that notices its destruction: get() returns nullptr
// once the object is gone. Cheap to copy, never dangles.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(T* object) {  // NOLINT: implicit from a pointer, like assigning a reference
        if (object != nullptr) {
            slot_ = static_cast<const Object*>(object)->slot();
            generation_ = static_cast<const Object*>(object)->generation();
        }
    }

    T* get() const {
        if (generation_ == 0) {
            return nullptr;
        }
        return static_cast<T*>(detail::ResolveHandle(slot_, generation_));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const {
        return slot_ == other.slot_ && generation_ == other.generation_;
    }
    void reset() { *this = Handle(); }

  private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;  // generations start at 1: 0 means empty
};

}  // namespace tf
