/*
 * Gives each live object a slot and a generation, by which a handle can tell whether its object
 * still exists. The first object gets slot 0, generation 1; its destruction raises the generation
 * to 2, and an old (0, 1) handle then resolves to nullptr. Freed slots are reused, the latest
 * first.
 */
#include "engine/scene/Object.h"

#include <vector>

namespace tf {
namespace {

struct SlotTable {
    std::vector<Object*> objects;
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

Object::Object() {
    auto& t = Table();
    if (t.free.empty()) {
        slot_ = static_cast<std::uint32_t>(t.objects.size());
        t.objects.push_back(this);
        t.generations.push_back(1);
    } else {
        slot_ = t.free.back();
        t.free.pop_back();
        t.objects[slot_] = this;
    }
    generation_ = t.generations[slot_];
}

// Runs after the derived destructors, so handles still resolve during those.
Object::~Object() {
    auto& t = Table();
    t.objects[slot_] = nullptr;
    ++t.generations[slot_];  // every handle to this object now resolves to nothing
    t.free.push_back(slot_);
}

Object* detail::ResolveHandle(std::uint32_t slot, std::uint32_t generation) {
    auto& t = Table();
    if (slot >= t.objects.size() || t.generations[slot] != generation) {
        return nullptr;
    }
    return t.objects[slot];
}

}  // namespace tf
