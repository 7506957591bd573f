#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace game {

// The free objects of one pool template, oldest first. It keeps its storage when it empties or
// moves on, so a steady stream of takes and returns allocates nothing once warm (a deque gives a
// block back and takes a new one every few dozen objects).
class PoolFreeList {
  public:
    bool empty() const { return head_ == items_.size(); }
    std::size_t size() const { return items_.size() - head_; }

    void push_back(tf::Handle<tf::GameObject> object) {
        if (empty()) {
            items_.clear();
            head_ = 0;
        } else if (head_ > 0 && items_.size() == items_.capacity()) {
            // Full storage with taken slots at the front: close the gap instead of growing.
            items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
            head_ = 0;
        }
        items_.push_back(object);
    }

    // The oldest free object; the list must not be empty.
    tf::Handle<tf::GameObject> pop_front() { return items_[head_++]; }

  private:
    std::vector<tf::Handle<tf::GameObject>> items_;
    std::size_t head_ = 0;
};

}  // namespace game
