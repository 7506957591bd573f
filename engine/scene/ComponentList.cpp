/*
 * Keeps the entries and each component's stored place in step: a place is an index into the
 * entries, or -1 when absent. That makes repeated adds and removes harmless.
 */
#include "engine/scene/ComponentList.h"

#include "engine/scene/Component.h"

namespace tf {

std::int32_t& ComponentList::Place(Component& c) const {
    return c.listPlaces_[slot_];
}

bool ComponentList::Contains(const Component& c) const {
    return c.listPlaces_[slot_] >= 0;
}

void ComponentList::Add(Component& c) {
    std::int32_t& place = Place(c);
    if (place >= 0) {
        return;
    }
    place = static_cast<std::int32_t>(entries_.size());
    entries_.push_back(&c);
}

void ComponentList::Remove(Component& c) {
    std::int32_t& place = Place(c);
    if (place < 0) {
        return;
    }
    entries_[static_cast<std::size_t>(place)] = nullptr;
    place = -1;
    ++holes_;
}

void ComponentList::Compact() {
    if (holes_ == 0) {
        return;
    }
    // Places are rewritten as entries slide down: from [A, null, C], C moves from 2 to 1 and the
    // size becomes 2.
    std::size_t kept = 0;
    for (Component* c : entries_) {
        if (c != nullptr) {
            Place(*c) = static_cast<std::int32_t>(kept);
            entries_[kept++] = c;
        }
    }
    entries_.resize(kept);
    holes_ = 0;
}

}  // namespace tf
