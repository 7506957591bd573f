/*
 * Evaluates a colour gradient and converts it to and from a JSON array of time and colour pairs.
 * Evaluate leaves the lookup to InterpolateKeys, which needs keys in time order; Load sorts them,
 * while code that fills keys directly must do so itself.
 */
#include "engine/particles/ColorGradient.h"

#include "engine/particles/KeyInterpolation.h"

#include <algorithm>

namespace tf {

glm::vec4 ColorGradient::Evaluate(float t) const {
    return InterpolateKeys(keys, &Key::color, t, glm::vec4(1.0f));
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
        // Exactly two members, both named here, means no unknown key can slip through.
        if (!item.is_object() || item.size() != 2 || !item.contains("time") ||
            !item["time"].is_number() || !item.contains("color") ||
            !FieldCodec<glm::vec4>::Load(item["color"], key.color, r)) {
            return false;
        }
        key.time = item["time"].get<float>();
        out.keys.push_back(key);
    }
    // Stability keeps keys of equal time in written order, so two keys at 0.5 make a hard step
    // from the first colour to the second.
    std::stable_sort(out.keys.begin(), out.keys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    g = std::move(out);
    return true;
}

}  // namespace tf
