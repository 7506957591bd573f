/*
 * Turns short names into resource paths and loads table text, prefabs, atlas sprites and music
 * through the engine. Lookups here ask the engine to stay quiet about missing resources, so that
 * the failure is logged once in the game's own words, and the caller gets an empty optional or a
 * null pointer. The prefab loaders differ only in path and error text and share LoadPrefab.
 */
#include "game/data/LocalAssetMgr.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefab/Prefab.h"
#include "engine/resources/Resources.h"

namespace game {

// The callback runs before this returns, and also when the text is missing, so a caller may count
// finished loads in it.
void LocalAssetMgr::Load_RefData(std::string_view name, const TextCallback& callback) {
    const std::optional<std::string> text = Load_RefData(name);
    if (callback) {
        callback(text);
    }
}

std::optional<std::string> LocalAssetMgr::Load_RefData(std::string_view name) {
    const std::string path = fmt::format("refdata/{}", name);
    std::optional<std::string> text = tf::Resources::LoadText(path, tf::MissingResource::Quiet);
    if (!text) {
        tf::LogError(fmt::format("Failed Load_RefData from {}", path));
    }
    return text;
}

// errorText is joined directly to the path, so it must bring its own trailing space.
std::shared_ptr<const tf::Prefab> LocalAssetMgr::LoadPrefab(const std::string& path,
                                                            std::string_view errorText) {
    // Checked first so that a missing file gives the game's own line, not the library's too.
    if (!tf::Resources::Resolve(path, tf::ResourceKind::Json, tf::MissingResource::Quiet)) {
        tf::LogError(fmt::format("{}{}", errorText, path));
        return nullptr;
    }
    return tf::PrefabLibrary::Instance().Load(path);
}

std::shared_ptr<const tf::Prefab> LocalAssetMgr::Load_UI(std::string_view name) {
    return LoadPrefab(fmt::format("ui/Win_{}", name), "Failed UIPrb_Local from ");
}

std::shared_ptr<const tf::Prefab> LocalAssetMgr::Load_UIPrefab(std::string_view name) {
    return LoadPrefab(fmt::format("ui/Prefab/{}", name), "Failed Load_UIPrefab from ");
}

std::shared_ptr<const tf::Prefab> LocalAssetMgr::Load_Prefab(std::string_view name) {
    return LoadPrefab(fmt::format("Prefab/{}", name), "Failed Load_UIPrefab from ");
}

// Looks `name` up in the "sprites" object of the pack's JSON. Only the description is read; the
// image file itself is not opened.
std::optional<UISprite> LocalAssetMgr::Load_UISprite(std::string_view pack, std::string_view name) {
    const std::string path = fmt::format("Atlas/{}/{}", pack, name);
    const std::string atlasPath = fmt::format("Atlas/{}", pack);
    // The one exit for refusals, so each logs the same line with the full sprite path.
    const auto fail = [&]() -> std::optional<UISprite> {
        tf::LogError(fmt::format("Load_UISprite: sprite = {}, failed!", path));
        return std::nullopt;
    };
    // A pack is a single path segment, hence no slash; `name` may contain one because it is only a
    // key in the JSON.
    if (pack.empty() || name.empty() || pack.find('/') != std::string_view::npos) {
        return fail();
    }
    const nlohmann::json* atlas = tf::Resources::LoadJson(atlasPath, tf::MissingResource::Quiet);
    if (atlas == nullptr || !atlas->is_object()) {
        return fail();
    }
    const auto sprites = atlas->find("sprites");
    if (sprites == atlas->end() || !sprites->is_object()) {
        return fail();
    }
    const auto entry = sprites->find(std::string(name));
    if (entry == sprites->end() || !entry->is_object()) {
        return fail();
    }
    UISprite sprite;
    sprite.atlas = atlasPath;
    sprite.name = std::string(name);
    const std::string image = atlas->value("image", std::string());
    // Without an image entry the file is named after the pack: "icons" gives Atlas/icons.png.
    sprite.image = image.empty() ? atlasPath + ".png" : fmt::format("Atlas/{}", image);
    // A missing number falls back to 0, but one of the wrong type throws and fails the whole
    // sprite.
    try {
        sprite.x = entry->value("x", 0);
        sprite.y = entry->value("y", 0);
        sprite.w = entry->value("w", 0);
        sprite.h = entry->value("h", 0);
        // A border that is absent or does not have exactly four entries is ignored, and the sprite
        // still loads.
        if (const auto border = entry->find("border");
            border != entry->end() && border->is_array() && border->size() == 4) {
            for (int i = 0; i < 4; ++i) {
                sprite.border[i] = (*border)[static_cast<std::size_t>(i)].get<int>();
            }
        }
    } catch (const nlohmann::json::exception&) {
        return fail();
    }
    return sprite;
}

// Only resolves the name to a file path; opening and decoding are left to the caller.
std::optional<std::filesystem::path> LocalAssetMgr::Load_Music(std::string_view name) {
    const std::string path = fmt::format("Sound/{}", name);
    auto file = tf::Resources::Resolve(path, tf::ResourceKind::Audio, tf::MissingResource::Quiet);
    if (!file) {
        tf::LogError(fmt::format("Failed Load_Music from {}", path));
    }
    return file;
}

}  // namespace game
