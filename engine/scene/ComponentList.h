#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace tf {

class Component;

// An ordered set of components (a tick list, the enabled components of one kind). Adding
// appends; removing leaves a hole, so a walk by index over the entries that existed when it
// began stays valid whatever the visited components do to the list. Compact closes the holes
// keeping the order; it runs between walks. Each component remembers its place (one slot per
// list it can be in), so adding and removing cost O(1) and a warm list allocates nothing.
class ComponentList {
  public:
    // `slot`: which of the component's list places this list uses.
    explicit ComponentList(std::size_t slot) : slot_(slot) {}

    bool Contains(const Component& c) const;
    void Add(Component& c);
    void Remove(Component& c);
    void Compact();
    // Room for `n` entries, so that enlisting up to that many allocates nothing.
    void Reserve(std::size_t n) { entries_.reserve(n); }
    std::size_t capacity() const { return entries_.capacity(); }

    // Entries, holes (nullptr) included until the next Compact.
    std::size_t size() const { return entries_.size(); }
    Component* operator[](std::size_t i) const { return entries_[i]; }
    std::span<Component* const> entries() const { return entries_; }
    std::size_t count() const { return entries_.size() - holes_; }

  private:
    std::int32_t& Place(Component& c) const;

    std::vector<Component*> entries_;
    std::size_t holes_ = 0;
    std::size_t slot_;
};

// N lists that all use the same place of their components.
template <std::size_t N>
std::array<ComponentList, N> MakeComponentLists(std::size_t slot) {
    return [slot]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<ComponentList, N>{((void)I, ComponentList(slot))...};
    }
    (std::make_index_sequence<N>{});
}

}  // namespace tf
