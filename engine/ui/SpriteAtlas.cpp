/*
 * Turns atlas index JSON into sprite records and answers lookups by atlas and sprite name. Find
 * goes through Load, which reads an atlas's index on its first request and keeps the result, good
 * or bad, until Clear. ReadSprites copies the page's size, image path and loading mode into each
 * sprite, so a SpriteInfo can be used without its page. Pointers from Find aim into the cached
 * maps and hold until Clear.
 */
#include "engine/ui/SpriteAtlas.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace tf {

namespace {

struct Page {
    std::string image;
    int width = 1, height = 1;
    bool onDemand = false;
};

// The caller must have checked that "sprites" is an object. A field of the wrong type throws a
// JSON exception, possibly after some sprites were added, so the caller must discard them.
void ReadSprites(const nlohmann::json& j, std::string_view name,
                 std::unordered_map<std::string, SpriteInfo>& sprites) {
    const auto readPage = [&](const nlohmann::json& p, std::string fallbackImage) {
        Page page;
        page.width = p.value("width", 1);
        page.height = p.value("height", 1);
        page.onDemand = !p.value("resident", true);
        std::string image = p.value("image", std::move(fallbackImage));
        // Only the last extension is cut: "UI.png" becomes "Atlas/UI". The fallback names carry
        // ".png" so that a dot inside a pack or page name survives this cut.
        if (const auto dot = image.rfind('.'); dot != std::string::npos) {
            image.resize(dot);
        }
        page.image = "Atlas/" + image;
        return page;
    };
    std::unordered_map<std::string, Page> pages;
    const bool paged = j.contains("pages") && j["pages"].is_object();
    if (paged) {
        for (const auto& [key, p] : j["pages"].items()) {
            if (p.is_object()) {
                pages.emplace(key, readPage(p, key + ".png"));
            }
        }
    } else {
        // Without pages the index itself serves as the one page, stored under the empty key that
        // every sprite then looks up.
        pages.emplace("", readPage(j, std::string(name) + ".png"));
    }
    for (const auto& [key, s] : j["sprites"].items()) {
        if (!s.is_object()) {
            continue;
        }
        const auto page = pages.find(paged ? s.value("page", std::string()) : std::string());
        if (page == pages.end()) {
            LogError(fmt::format("Sprite {}/{} names a page its atlas does not have", name, key));
            continue;
        }
        SpriteInfo info;
        info.name = key;
        info.x = s.value("x", 0);
        info.y = s.value("y", 0);
        info.w = s.value("w", 0);
        info.h = s.value("h", 0);
        // A border that is not an array of exactly four leaves the insets at zero.
        if (auto b = s.find("border"); b != s.end() && b->is_array() && b->size() == 4) {
            info.border = {(*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(),
                           (*b)[3].get<float>()};
        }
        info.atlasWidth = page->second.width;
        info.atlasHeight = page->second.height;
        info.image = page->second.image;
        info.onDemand = page->second.onDemand;
        sprites.emplace(key, std::move(info));
    }
}

}  // namespace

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
    // Set before reading, so a failed atlas stays empty and is not read or reported again on each
    // lookup.
    atlas.loaded = true;
    const std::string path = fmt::format("Atlas/{}", name);
    const nlohmann::json* j = Resources::LoadJson(path);
    if (j == nullptr || !j->is_object() || !j->contains("sprites") ||
        !(*j)["sprites"].is_object()) {
        LogError(fmt::format("Sprite atlas {} is missing or malformed", path));
        return atlas;
    }
    try {
        ReadSprites(*j, name, atlas.sprites);
    } catch (const nlohmann::json::exception& e) {
        // A field of the wrong type: the atlas stays empty rather than half read.
        LogError(fmt::format("Sprite atlas {} is malformed: {}", path, e.what()));
        atlas.sprites.clear();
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
    // operator[] inserts false on the first miss, so the warning for "UI/coin" appears once until
    // Clear.
    if (!reportedMissing_[key]) {
        reportedMissing_[key] = true;
        LogWarning(fmt::format("Sprite {} not found in its atlas", key));
    }
    return nullptr;
}

}  // namespace tf
