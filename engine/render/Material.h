#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

#include "engine/prefab/FieldCodec.h"

namespace tf {

// How a surface looks: a colour, an optional texture (resource path under assets/), lit by the
// scene's light or flat, opaque or blended, and a texture offset that scrolls per second (belts).
struct Material {
    glm::vec4 color{1.0f};
    std::string texture;
    bool lit = true;
    bool transparent = false;
    bool castShadow = true;
    glm::vec2 uvOffset{0.0f};
    glm::vec2 uvScroll{0.0f};  // offset change per second of game time
    glm::vec2 uvScale{1.0f};
};

// Written in content as an object: {"color": "#88C057", "lit": false, "transparent": true}.
// Keys left out keep their defaults.
template <>
struct FieldCodec<Material> {
    static nlohmann::json Save(const Material& m, const ObjectResolver& r);
    static bool Load(const nlohmann::json& j, Material& m, const ObjectResolver& r);
};

}  // namespace tf
