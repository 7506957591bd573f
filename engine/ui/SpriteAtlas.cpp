#include "engine/ui/SpriteAtlas.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace tf {

SpriteAtlasLibrary& SpriteAtlasLibrary::Instance() {
    static SpriteAtlasLibrary library;
    return library;
}

void SpriteAtlasLibrary::Clear() {
    atlases_.clear();
    reportedMissing_.clear();
}

SpriteAtlasLibrary::Atlas& SpriteAtlasLibrary::Load(std::string_view name) {
    Atlas& atlas = atlases_[std::string(name)];
    if (atlas.loaded) {
        return atlas;
    }
    atlas.loaded = true;
    const std::string path = fmt::format("Atlas/{}", name);
    const nlohmann::json* j = Resources::LoadJson(path);
    if (j == nullptr || !j->is_object() || !j->contains("sprites") ||
        !(*j)["sprites"].is_object()) {
        LogError(fmt::format("Sprite atlas {} is missing or malformed", path));
        return atlas;
    }
    const int w = j->value("width", 1);
    const int h = j->value("height", 1);
    std::string image = j->value("image", std::string(name) + ".png");
    if (const auto dot = image.rfind('.'); dot != std::string::npos) {
        image.resize(dot);
    }
    image = "Atlas/" + image;
    for (const auto& [key, s] : (*j)["sprites"].items()) {
        if (!s.is_object()) {
            continue;
        }
        SpriteInfo info;
        info.name = key;
        info.x = s.value("x", 0);
        info.y = s.value("y", 0);
        info.w = s.value("w", 0);
        info.h = s.value("h", 0);
        if (auto b = s.find("border"); b != s.end() && b->is_array() && b->size() == 4) {
            info.border = {(*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(),
                           (*b)[3].get<float>()};
        }
        info.atlasWidth = w;
        info.atlasHeight = h;
        info.image = image;
        atlas.sprites.emplace(key, std::move(info));
    }
    return atlas;
}

const SpriteInfo* SpriteAtlasLibrary::Find(std::string_view atlasName, std::string_view sprite) {
    Atlas& atlas = Load(atlasName);
    auto it = atlas.sprites.find(std::string(sprite));
    if (it != atlas.sprites.end()) {
        return &it->second;
    }
    const std::string key = fmt::format("{}/{}", atlasName, sprite);
    if (!reportedMissing_[key]) {
        reportedMissing_[key] = true;
        LogWarning(fmt::format("Sprite {} not found in its atlas", key));
    }
    return nullptr;
}

}  // namespace tf
