#pragma once

#include <cstdint>

namespace tf {

// Base of everything a handle can point at (game objects and components). Registers itself in a
// slot table so that handles can tell whether it still exists.
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

  private:
    std::uint32_t slot_;
    std::uint32_t generation_;
};

namespace detail {
// The live object at `slot` if it still has `generation`, else nullptr.
Object* ResolveHandle(std::uint32_t slot, std::uint32_t generation);
}  // namespace detail

}  // namespace tf
