#pragma once

#include <glm/vec4.hpp>

#include <vector>

#include "engine/prefab/FieldCodec.h"

namespace tf {

// Colour (with alpha) over a 0..1 span, linear between keys, held beyond the ends. No keys is
// plain white. Written as [{"time": 0, "color": "#FFFFFFFF"}, ...]; keys are sorted by time.
struct ColorGradient {
    struct Key {
        float time = 0.0f;
        glm::vec4 color{1.0f};
        bool operator==(const Key&) const = default;
    };
    std::vector<Key> keys;

    glm::vec4 Evaluate(float t) const;
    bool operator==(const ColorGradient&) const = default;
};

template <>
struct FieldCodec<ColorGradient> {
    static nlohmann::json Save(const ColorGradient& g, const ObjectResolver& r);
    static bool Load(const nlohmann::json& j, ColorGradient& g, const ObjectResolver& r);
};

}  // namespace tf
