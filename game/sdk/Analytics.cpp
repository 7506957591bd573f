/*
 * Writes analytics events to a local file, working out the path and opening the file anew for each
 * one, so a folder set or a save store opened later takes effect at the next event.
 */
#include "game/sdk/Analytics.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"

namespace game {

namespace {
std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}
}  // namespace

void Analytics::SetFolder(std::filesystem::path folder) {
    Folder() = std::move(folder);
}

std::filesystem::path Analytics::FilePath() {
    std::filesystem::path folder = Folder();
    if (folder.empty() && tf::Prefs().isOpen()) {
        folder = tf::Prefs().directory();
    }
    // An empty path tells Event to drop the event silently.
    return folder.empty() ? std::filesystem::path{} : folder / "analytics.jsonl";
}

void Analytics::Event(std::string_view name, const nlohmann::json::array_t& values) {
    const std::filesystem::path path = FilePath();
    if (path.empty()) {
        return;
    }
    nlohmann::json line{{"event", name}, {"values", values}};
    std::ofstream out(path, std::ios::app);
    if (!out) {
        static bool warned = false;
        if (!warned) {
            warned = true;
            tf::LogWarning(fmt::format("Analytics events cannot be written to {}", path.string()));
        }
        return;
    }
    // The replace handler substitutes invalid UTF-8, where the default would throw; the indent of
    // -1 keeps the record on one line.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace game
