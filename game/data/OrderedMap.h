#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// A map that walks its entries in the order they were first added, as the design tables are
// read in file order (the first mission row is offered first). Replacing a value keeps its
// place. Lookups are hashed. Entries are never removed one by one; Clear empties it.
template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<>>
class OrderedMap {
  public:
    using Entry = std::pair<K, V>;

    // Adds (key, value) unless the key is present; returns whether it was added.
    bool TryAdd(const K& key, V value) {
        if (index_.contains(key)) {
            return false;
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    // Adds or replaces.
    void Set(const K& key, V value) {
        if (auto it = index_.find(key); it != index_.end()) {
            entries_[it->second].second = std::move(value);
            return;
        }
        TryAdd(key, std::move(value));
    }
    template <class Q>
    const V* Find(const Q& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    template <class Q>
    bool Contains(const Q& key) const {
        return index_.find(key) != index_.end();
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t, Hash, Eq> index_;
};

// Transparent string hashing, so string-keyed maps can be searched with a string_view.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace game
