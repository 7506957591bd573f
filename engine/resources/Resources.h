#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// What a resource is used as; decides which file extensions a path without one may take.
enum class ResourceKind {
    Text,   // ".txt", ".json", or the name exactly
    Json,   // ".json" (prefabs, scenes, window layouts)
    Image,  // ".png"
    Audio,  // ".ogg", ".wav"
    Font,   // ".ttf", ".otf"
};

// Whether a resource that does not exist is reported. The game's loaders log their own texts
// and ask for Quiet; everything else gets one error line.
enum class MissingResource { Log, Quiet };

// The shipped content under one assets root, loaded by relative "/" paths such as
// "refdata/floor" or "Prefab/Truck". Nothing outside the root is ever read: absolute paths,
// "..", backslashes, NUL bytes and links that lead outside are refused with one error line.
// Process-wide; main thread only.
class Resources {
  public:
    // The root: $TIMBERFLOW_ASSETS, else "assets" beside the executable or one level up, else
    // the source tree's assets folder.
    static const std::filesystem::path& Root();
    // Overrides the root (tests, tools) and clears the caches.
    static void SetRoot(const std::filesystem::path& root);

    static std::optional<std::filesystem::path> Resolve(
        std::string_view path, ResourceKind kind, MissingResource missing = MissingResource::Log);
    static std::optional<std::string> LoadText(std::string_view path,
                                               MissingResource missing = MissingResource::Log);
    // Parsed once and cached; a malformed file logs one error line and stays failed in the
    // cache, so asking again every frame neither re-reads nor re-logs it.
    static const nlohmann::json* LoadJson(std::string_view path,
                                          MissingResource missing = MissingResource::Log);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(
        std::string_view path, ResourceKind kind, MissingResource missing = MissingResource::Log);
    static void ClearCache();
};

}  // namespace tf
