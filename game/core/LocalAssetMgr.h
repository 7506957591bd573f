#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/Singleton.h"

namespace tf {
class Prefab;
struct SpriteInfo;
}  // namespace tf

namespace game {

// The game's one resource loader: everything by path, synchronously, from the shipped assets.
// A missing resource logs the loader's own error line with the path and yields nothing. Paths
// are confined to the assets folder by the engine's resource layer, whatever a table cell says.
class LocalAssetMgr : public Singleton<LocalAssetMgr> {
  public:
    using TextCallback = std::function<void(const std::optional<std::string>&)>;

    // "refdata/" + name, handed to `callback` (nothing when it is missing).
    void Load_RefData(std::string_view name, const TextCallback& callback);
    std::optional<std::string> Load_RefData(std::string_view name);

    // Window layouts, interface pieces and scene templates (prefab JSON).
    std::shared_ptr<const tf::Prefab> Load_UI(std::string_view name);
    std::shared_ptr<const tf::Prefab> Load_UIPrefab(std::string_view name);
    std::shared_ptr<const tf::Prefab> Load_Prefab(std::string_view name);

    // A sprite of the atlas "Atlas/<pack>" (kept by the engine's atlas library).
    const tf::SpriteInfo* Load_UISprite(std::string_view pack, std::string_view name);

    // An audio clip under "Sound/": the file it resolves to.
    std::optional<std::filesystem::path> Load_Music(std::string_view name);

  private:
    std::shared_ptr<const tf::Prefab> LoadPrefab(const std::string& path,
                                                 std::string_view errorText);
};

}  // namespace game
