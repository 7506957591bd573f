/*
 * Builds a resource path from a folder prefix and a bare name, then asks the engine to load or
 * resolve it. The engine is told to stay quiet about missing files where it offers that choice,
 * and the loader logs its own line instead. Callers get a null pointer or an empty optional on
 * failure and must check for it.
 */
#include "game/core/LocalAssetMgr.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/prefab/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SpriteAtlas.h"

namespace game {

// The callback runs before this returns. With an empty callback the text is still loaded and a
// missing file still logged.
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

std::shared_ptr<const tf::Prefab> LocalAssetMgr::LoadPrefab(const std::string& path,
                                                            std::string_view errorText) {
    // Checked first so that a missing file gives the game's own line, not the library's too.
    if (!tf::Resources::Resolve(path, tf::ResourceKind::Json, tf::MissingResource::Quiet)) {
        tf::LogError(fmt::format("{}{}", errorText, path));
        return nullptr;
    }
    return tf::PrefabLibrary::Instance().Load(path);
}

// The name "Shop" resolves as "ui/Win_Shop".
std::shared_ptr<const tf::Prefab> LocalAssetMgr::Load_UI(std::string_view name) {
    return LoadPrefab(fmt::format("ui/Win_{}", name), "Failed UIPrb_Local from ");
}

std::shared_ptr<const tf::Prefab> LocalAssetMgr::Load_UIPrefab(std::string_view name) {
    return LoadPrefab(fmt::format("ui/Prefab/{}", name), "Failed Load_UIPrefab from ");
}

// Shares its error prefix with Load_UIPrefab; only the path in the logged line, "Prefab/" against
// "ui/Prefab/", tells the two apart.
std::shared_ptr<const tf::Prefab> LocalAssetMgr::Load_Prefab(std::string_view name) {
    return LoadPrefab(fmt::format("Prefab/{}", name), "Failed Load_UIPrefab from ");
}

const tf::SpriteInfo* LocalAssetMgr::Load_UISprite(std::string_view pack, std::string_view name) {
    const tf::SpriteInfo* sprite = nullptr;
    // A pack is one folder name: a table cell cannot point the atlas lookup elsewhere.
    if (!pack.empty() && !name.empty() && pack.find('/') == std::string_view::npos) {
        sprite = tf::SpriteAtlasLibrary::Instance().Find(pack, name);
    }
    // Refused names and failed lookups both end here, so either way one line is logged and null
    // returned.
    if (sprite == nullptr) {
        tf::LogError(fmt::format("Load_UISprite: sprite = Atlas/{}/{}, failed!", pack, name));
    }
    return sprite;
}

// Only finds the file; nothing is opened or decoded here.
std::optional<std::filesystem::path> LocalAssetMgr::Load_Music(std::string_view name) {
    const std::string path = fmt::format("Sound/{}", name);
    auto file = tf::Resources::Resolve(path, tf::ResourceKind::Audio, tf::MissingResource::Quiet);
    if (!file) {
        tf::LogError(fmt::format("Failed Load_Music from {}", path));
    }
    return file;
}

}  // namespace game
