#pragma once

#include <fmt/format.h>

#include <cctype>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/data/OrderedMap.h"
#include "game/data/RefBase.h"

namespace game {

// What every row class shares: its table of rows (`cacheMap`, key → row, in file order) and the
// lookup. T names itself with `kClassName` ("RefFloor") and its lookup error with
// `kLookupError` (empty: a missing key is not an error for that table).
template <class T, class K>
class RefRow : public RefBase {
  public:
    using KeyType = K;
    using Map = std::conditional_t<std::is_same_v<K, std::string>,
                                   OrderedMap<K, std::unique_ptr<T>, StringHash>,
                                   OrderedMap<K, std::unique_ptr<T>>>;

    static inline Map cacheMap;

    // The row for `key`, or nullptr after logging the table's lookup error with the key.
    template <class Q>
    static const T* GetRef(const Q& key) {
        if (const auto* row = cacheMap.Find(key)) {
            return row->get();
        }
        if constexpr (!T::kLookupError.empty()) {
            tf::LogError(fmt::format("{}{}", T::kLookupError, key));
        }
        return nullptr;
    }

    // "refdata/" + this name: the class name without "Ref", in lower case.
    static std::string FileName() {
        std::string name(T::kClassName.substr(3));
        for (char& c : name) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return name;
    }

    std::string_view ClassName() const override { return T::kClassName; }
};

}  // namespace game
