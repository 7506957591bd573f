/*
 * Converts a Material to and from a JSON object, handing each value to the FieldCodec of its own
 * type. Loading is all or nothing: it fills a copy and assigns it back only when the known keys
 * present all loaded and no other key was found.
 */
#include "engine/render/Material.h"

namespace tf {

nlohmann::json FieldCodec<Material>::Save(const Material& m, const ObjectResolver& r) {
    nlohmann::json j = nlohmann::json::object();
    j["color"] = FieldCodec<glm::vec4>::Save(m.color, r);
    if (!m.texture.empty()) {
        j["texture"] = m.texture;
    }
    j["lit"] = m.lit;
    j["transparent"] = m.transparent;
    j["castShadow"] = m.castShadow;
    j["uvOffset"] = FieldCodec<glm::vec2>::Save(m.uvOffset, r);
    j["uvScroll"] = FieldCodec<glm::vec2>::Save(m.uvScroll, r);
    j["uvScale"] = FieldCodec<glm::vec2>::Save(m.uvScale, r);
    return j;
}

bool FieldCodec<Material>::Load(const nlohmann::json& j, Material& m, const ObjectResolver& r) {
    if (!j.is_object()) {
        return false;
    }
    // Starts from what `m` already holds, so a key left out keeps that value; a saved material
    // without "texture" does not clear one set before.
    Material out = m;
    const auto field = [&](const char* key, auto& value) {
        const auto it = j.find(key);
        return it == j.end() ||
               FieldCodec<std::remove_cvref_t<decltype(value)>>::Load(*it, value, r);
    };
    const bool ok = field("color", out.color) && field("texture", out.texture) &&
                    field("lit", out.lit) && field("transparent", out.transparent) &&
                    field("castShadow", out.castShadow) && field("uvOffset", out.uvOffset) &&
                    field("uvScroll", out.uvScroll) && field("uvScale", out.uvScale);
    // A misspelt key such as "colour" fails the whole load instead of passing unnoticed. A new
    // field needs its name here as well as in the chain above.
    for (const auto& [key, value] : j.items()) {
        static constexpr const char* kKnown[] = {"color",       "texture",    "lit",
                                                 "transparent", "castShadow", "uvOffset",
                                                 "uvScroll",    "uvScale"};
        if (std::find(std::begin(kKnown), std::end(kKnown), key) == std::end(kKnown)) {
            return false;
        }
    }
    if (ok) {
        m = std::move(out);
    }
    return ok;
}

}  // namespace tf
