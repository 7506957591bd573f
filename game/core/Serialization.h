#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

// Reads a JSON array as a list of T. Whole-number elements must be integers that fit T: a
// damaged save may hold 1e300 or 18446744073709551615 where an int belongs, and a plain read
// would wrap it or be undefined. Throws nlohmann::json::exception when the JSON does not fit.
template <class T>
std::vector<T> ReadJsonList(const nlohmann::json& j) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (!j.is_array()) {
            throw nlohmann::json::type_error::create(302, "expected a list", &j);
        }
        std::vector<T> out;
        out.reserve(j.size());
        for (const nlohmann::json& v : j) {
            const bool fits =
                v.is_number_unsigned()
                    ? v.get<std::uint64_t>() <=
                          static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                    : v.is_number_integer() &&
                          v.get<std::int64_t>() >=
                              static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                          (std::is_same_v<T, std::uint64_t> ||
                           v.get<std::int64_t>() <=
                               static_cast<std::int64_t>(std::numeric_limits<T>::max()));
            if (!fits) {
                throw nlohmann::json::out_of_range::create(406, "not a whole number in range", &v);
            }
            out.push_back(v.get<T>());
        }
        return out;
    } else {
        return j.get<std::vector<T>>();
    }
}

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
        return Serialization(ReadJsonList<T>(j.at("target")));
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
        d.keys = ReadJsonList<K>(j.at("keys"));
        d.values = ReadJsonList<V>(j.at("values"));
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
