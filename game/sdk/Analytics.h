#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string_view>

namespace game {

// Custom analytics events, kept on the device: one JSON line per event appended to
// "analytics.jsonl" in the save folder ({"event":"UnlockCar","values":[2]}). Nothing is sent
// anywhere. Without an open save folder events are dropped.
class Analytics {
  public:
    static void Event(std::string_view name, const nlohmann::json::array_t& values = {});
    // Where events go; empty means the folder of the open save store.
    static void SetFolder(std::filesystem::path folder);
    static std::filesystem::path FilePath();
};

}  // namespace game
