#include "engine/particles/ColorGradient.h"

#include <algorithm>

namespace tf {

glm::vec4 ColorGradient::Evaluate(float t) const {
    if (keys.empty()) {
        return glm::vec4(1.0f);
    }
    if (t <= keys.front().time) {
        return keys.front().color;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& hi = keys[i];
        if (t <= hi.time) {
            const Key& lo = keys[i - 1];
            const float span = hi.time - lo.time;
            const float f = span > 0.0f ? (t - lo.time) / span : 1.0f;
            return lo.color + (hi.color - lo.color) * f;
        }
    }
    return keys.back().color;
}

nlohmann::json FieldCodec<ColorGradient>::Save(const ColorGradient& g, const ObjectResolver& r) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& k : g.keys) {
        out.push_back({{"time", k.time}, {"color", FieldCodec<glm::vec4>::Save(k.color, r)}});
    }
    return out;
}

bool FieldCodec<ColorGradient>::Load(const nlohmann::json& j, ColorGradient& g,
                                     const ObjectResolver& r) {
    if (!j.is_array()) {
        return false;
    }
    ColorGradient out;
    for (const auto& item : j) {
        ColorGradient::Key key;
        if (!item.is_object() || item.size() != 2 || !item.contains("time") ||
            !item["time"].is_number() || !item.contains("color") ||
            !FieldCodec<glm::vec4>::Load(item["color"], key.color, r)) {
            return false;
        }
        key.time = item["time"].get<float>();
        out.keys.push_back(key);
    }
    std::stable_sort(out.keys.begin(), out.keys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    g = std::move(out);
    return true;
}

}  // namespace tf
