#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>

namespace game {

// The economy as one JSON document (docs/state-dump.md): currencies, worlds, stations,
// research, managers, missions and achievements, for golden runs and debugging.
class StateDump {
  public:
    static nlohmann::json Build();
    // Writes Build() to `file`; false (with one error line) when it cannot be written.
    static bool Write(const std::filesystem::path& file);
};

}  // namespace game
