#pragma once

#include <glm/vec4.hpp>

#include "engine/particles/ParticleRandom.h"
#include "engine/prefab/FieldCodec.h"

namespace tf {

// A value picked anew for each particle: a constant, or uniformly between two bounds.
// Written in content as a number (constant) or [min, max].
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    FloatRange() = default;
    FloatRange(float value) : min(value), max(value) {}  // NOLINT: a constant reads as a number
    FloatRange(float lo, float hi) : min(lo), max(hi) {}

    float Sample(ParticleRandom& random) const { return min == max ? min : random.Range(min, max); }
    float Largest() const { return min > max ? min : max; }
    bool operator==(const FloatRange&) const = default;
};

// A colour picked per particle: a constant, or a random blend between two colours.
// Written as one colour ("#RRGGBBAA" or [r, g, b, a]) or a pair of colours.
struct ColorRange {
    glm::vec4 a{1.0f};
    glm::vec4 b{1.0f};

    ColorRange() = default;
    ColorRange(const glm::vec4& c) : a(c), b(c) {}  // NOLINT: a constant reads as a colour
    ColorRange(const glm::vec4& first, const glm::vec4& second) : a(first), b(second) {}

    glm::vec4 Sample(ParticleRandom& random) const {
        return a == b ? a : a + (b - a) * random.Value();
    }
    bool operator==(const ColorRange&) const = default;
};

template <>
struct FieldCodec<FloatRange> {
    static nlohmann::json Save(const FloatRange& v, const ObjectResolver& r);
    static bool Load(const nlohmann::json& j, FloatRange& v, const ObjectResolver& r);
};

template <>
struct FieldCodec<ColorRange> {
    static nlohmann::json Save(const ColorRange& v, const ObjectResolver& r);
    static bool Load(const nlohmann::json& j, ColorRange& v, const ObjectResolver& r);
};

}  // namespace tf
