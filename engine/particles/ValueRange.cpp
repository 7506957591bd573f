/*
 * Converts number and colour ranges to and from JSON, as one value when both ends are equal and as
 * a pair otherwise. A loader that returns false has not touched its target.
 */
#include "engine/particles/ValueRange.h"

namespace tf {

nlohmann::json FieldCodec<FloatRange>::Save(const FloatRange& v, const ObjectResolver&) {
    if (v.min == v.max) {
        return v.min;
    }
    return {v.min, v.max};
}

bool FieldCodec<FloatRange>::Load(const nlohmann::json& j, FloatRange& v, const ObjectResolver&) {
    if (j.is_number()) {
        v = FloatRange(j.get<float>());
        return true;
    }
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        // The order is kept as written: [5, 2] gives min 5 and max 2.
        v = FloatRange(j[0].get<float>(), j[1].get<float>());
        return true;
    }
    return false;
}

nlohmann::json FieldCodec<ColorRange>::Save(const ColorRange& v, const ObjectResolver& r) {
    if (v.a == v.b) {
        return FieldCodec<glm::vec4>::Save(v.a, r);
    }
    return {FieldCodec<glm::vec4>::Save(v.a, r), FieldCodec<glm::vec4>::Save(v.b, r)};
}

bool FieldCodec<ColorRange>::Load(const nlohmann::json& j, ColorRange& v, const ObjectResolver& r) {
    glm::vec4 single;
    // The single form goes first, since one colour can itself be an array; only then is a
    // two-element array read as a pair.
    if (FieldCodec<glm::vec4>::Load(j, single, r)) {
        v = ColorRange(single);
        return true;
    }
    glm::vec4 first;
    glm::vec4 second;
    if (j.is_array() && j.size() == 2 && FieldCodec<glm::vec4>::Load(j[0], first, r) &&
        FieldCodec<glm::vec4>::Load(j[1], second, r)) {
        v = ColorRange(first, second);
        return true;
    }
    return false;
}

}  // namespace tf
