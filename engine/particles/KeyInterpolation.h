#pragma once

#include <vector>

namespace tf {

// The value of a list of keys sorted by `time` at time t: linear between neighbours, held
// beyond the ends, `fallback` without keys. Shared by colour gradients and value curves.
template <class Key, class Value>
Value InterpolateKeys(const std::vector<Key>& keys, Value Key::*value, float t, Value fallback) {
    if (keys.empty()) {
        return fallback;
    }
    if (t <= keys.front().time) {
        return keys.front().*value;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& hi = keys[i];
        if (t <= hi.time) {
            const Key& lo = keys[i - 1];
            const float span = hi.time - lo.time;
            const float f = span > 0.0f ? (t - lo.time) / span : 1.0f;
            return lo.*value + (hi.*value - lo.*value) * f;
        }
    }
    return keys.back().*value;
}

}  // namespace tf
