#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <type_traits>

#include "engine/prefab/FieldCodec.h"

namespace tf {

// Reads a content object of optional keys into fields through their codecs. The object is
// accepted only when every key present is known and every value has the right shape; fields of
// keys left out keep their values.
class JsonObjectReader {
  public:
    JsonObjectReader(const nlohmann::json& j, const ObjectResolver& r) : j_(j), r_(r) {
        ok_ = j.is_object();
    }

    template <class T>
    JsonObjectReader& Read(const char* key, T& value) {
        if (!ok_) {
            return *this;
        }
        const auto it = j_.find(key);
        if (it != j_.end()) {
            ++used_;
            ok_ = FieldCodec<std::remove_cvref_t<T>>::Load(*it, value, r_);
        }
        return *this;
    }

    bool Finish() const { return ok_ && used_ == j_.size(); }

  private:
    const nlohmann::json& j_;
    const ObjectResolver& r_;
    bool ok_ = false;
    std::size_t used_ = 0;
};

}  // namespace tf
