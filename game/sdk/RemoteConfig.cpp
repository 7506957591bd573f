/*
 * Holds integer settings in one process-wide map that Load replaces as a whole and GetInt reads
 * with a fallback. Load builds the new map aside and swaps it in only when it differs, then calls
 * the single registered callback, so SetUpdated has to come before the Load it wants to hear
 * about.
 */
#include "game/sdk/RemoteConfig.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"

namespace game {

namespace {
std::function<void()>& Updated() {
    static std::function<void()> callback;
    return callback;
}
}  // namespace

std::map<std::string, int, std::less<>>& RemoteConfig::Values() {
    static std::map<std::string, int, std::less<>> values;
    return values;
}

void RemoteConfig::Load() {
    std::map<std::string, int, std::less<>> loaded;
    if (tf::Prefs().isOpen()) {
        const auto path = tf::Prefs().directory() / "remote-config.json";
        std::ifstream in(path);
        if (in) {
            try {
                const nlohmann::json doc = nlohmann::json::parse(in);
                for (const auto& [key, value] : doc.items()) {
                    if (value.is_number_integer()) {
                        loaded[key] = value.get<int>();
                    } else {
                        tf::LogWarning(
                            fmt::format("Remote config value {} is not an integer", key));
                    }
                }
            } catch (const nlohmann::json::exception& e) {
                tf::LogWarning(
                    fmt::format("Remote config {} is not readable: {}", path.string(), e.what()));
                // An unreadable file counts as an empty one: values from an earlier load are
                // dropped too, and the callback runs if there were any.
                loaded.clear();
            }
        }
    }
    if (loaded != Values()) {
        Values() = std::move(loaded);
        if (Updated()) {
            Updated()();
        }
    }
}

int RemoteConfig::GetInt(std::string_view key, int defaultValue) {
    // The transparent comparator std::less<> lets the string_view be looked up without building a
    // std::string.
    auto it = Values().find(key);
    return it == Values().end() ? defaultValue : it->second;
}

void RemoteConfig::SetUpdated(std::function<void()> callback) {
    Updated() = std::move(callback);
}

void RemoteConfig::Clear() {
    Values().clear();
    Updated() = nullptr;
}

}  // namespace game
