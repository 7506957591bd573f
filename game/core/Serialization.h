#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace game {

// A list as stored in the save: {"target":[...]}.
template <class T>
struct Serialization {
    std::vector<T> target;

    Serialization() = default;
    explicit Serialization(std::vector<T> list) : target(std::move(list)) {}
    const std::vector<T>& ToList() const { return target; }

    nlohmann::json ToJson() const { return nlohmann::json{{"target", target}}; }
    // Throws nlohmann::json::exception when the JSON is not of this shape.
    static Serialization FromJson(const nlohmann::json& j) {
        return Serialization(j.at("target").get<std::vector<T>>());
    }
};

// A dictionary as stored in the save: {"keys":[...],"values":[...]} paired by index. Entries
// keep the order in which they were added, so the text is stable from save to save.
template <class K, class V>
struct SerializationDic {
    std::vector<K> keys;
    std::vector<V> values;
    std::vector<std::pair<K, V>> target;

    int Count() const { return static_cast<int>(target.size()); }
    bool ContainsKey(const K& key) const { return Find(key) != target.end(); }
    // Reads or creates the entry, like a dictionary's indexer.
    V& operator[](const K& key) {
        auto it = Find(key);
        if (it == target.end()) {
            target.emplace_back(key, V{});
            return target.back().second;
        }
        return it->second;
    }
    const V* TryGet(const K& key) const {
        auto it = Find(key);
        return it == target.end() ? nullptr : &it->second;
    }
    // Returns false when the key is already there (the entry is left as it was).
    bool Add(const K& key, V value) {
        if (ContainsKey(key)) {
            return false;
        }
        target.emplace_back(key, std::move(value));
        return true;
    }
    bool Remove(const K& key) {
        auto it = Find(key);
        if (it == target.end()) {
            return false;
        }
        target.erase(it);
        return true;
    }
    std::map<K, V> ToDictionary() const { return std::map<K, V>(target.begin(), target.end()); }

    // Refills keys and values from target.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [k, v] : target) {
            keys.push_back(k);
            values.push_back(v);
        }
    }
    // Rebuilds target by pairing keys[i] with values[i]; surplus entries of the longer list are
    // dropped, and so is a repeated key (the first one wins).
    void OnAfterDeserialize() {
        target.clear();
        const std::size_t n = std::min(keys.size(), values.size());
        for (std::size_t i = 0; i < n; ++i) {
            Add(keys[i], values[i]);
        }
    }

    nlohmann::json ToJson() {
        OnBeforeSerialize();
        return nlohmann::json{{"keys", keys}, {"values", values}};
    }
    // Throws nlohmann::json::exception when the JSON is not of this shape.
    static SerializationDic FromJson(const nlohmann::json& j) {
        SerializationDic d;
        d.keys = j.at("keys").get<std::vector<K>>();
        d.values = j.at("values").get<std::vector<V>>();
        d.OnAfterDeserialize();
        return d;
    }

  private:
    auto Find(const K& key) {
        return std::find_if(target.begin(), target.end(),
                            [&](const auto& e) { return e.first == key; });
    }
    auto Find(const K& key) const {
        return std::find_if(target.begin(), target.end(),
                            [&](const auto& e) { return e.first == key; });
    }
};

// The same wrapper under the other name the save code uses.
template <class K, class V>
using SerializationMap = SerializationDic<K, V>;

}  // namespace game
