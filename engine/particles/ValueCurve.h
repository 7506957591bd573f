#pragma once

#include <vector>

#include "engine/prefab/FieldCodec.h"

namespace tf {

// A multiplier over a 0..1 span, linear between keys, held beyond the ends. No keys is 1.
// Written as [{"time": 0, "value": 0.5}, ...] or as one number (a constant); sorted by time.
struct ValueCurve {
    struct Key {
        float time = 0.0f;
        float value = 1.0f;
        bool operator==(const Key&) const = default;
    };
    std::vector<Key> keys;

    float Evaluate(float t) const;
    bool operator==(const ValueCurve&) const = default;
};

template <>
struct FieldCodec<ValueCurve> {
    static nlohmann::json Save(const ValueCurve& c, const ObjectResolver& r);
    static bool Load(const nlohmann::json& j, ValueCurve& c, const ObjectResolver& r);
};

}  // namespace tf
