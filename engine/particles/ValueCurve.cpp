/*
 * Evaluates a keyed curve through the shared key interpolation and converts curves to and from
 * JSON. Loading builds a separate curve and assigns it only after every item has passed, so a
 * refused input leaves the target as it was.
 */
#include "engine/particles/ValueCurve.h"

#include "engine/particles/KeyInterpolation.h"

#include <algorithm>

namespace tf {

float ValueCurve::Evaluate(float t) const {
    return InterpolateKeys(keys, &Key::value, t, 1.0f);
}

nlohmann::json FieldCodec<ValueCurve>::Save(const ValueCurve& c, const ObjectResolver&) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& k : c.keys) {
        out.push_back({{"time", k.time}, {"value", k.value}});
    }
    return out;
}

bool FieldCodec<ValueCurve>::Load(const nlohmann::json& j, ValueCurve& c, const ObjectResolver&) {
    if (j.is_number()) {
        // A constant is one key at time 0, so 0.5 loads as {0, 0.5}.
        c.keys = {{0.0f, j.get<float>()}};
        return true;
    }
    if (!j.is_array()) {
        return false;
    }
    ValueCurve out;
    for (const auto& item : j) {
        if (!item.is_object() || item.size() != 2 || !item.contains("time") ||
            !item["time"].is_number() || !item.contains("value") || !item["value"].is_number()) {
            return false;
        }
        out.keys.push_back({item["time"].get<float>(), item["value"].get<float>()});
    }
    // Stable, so keys with equal times keep their written order.
    std::stable_sort(out.keys.begin(), out.keys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    c = std::move(out);
    return true;
}

}  // namespace tf
