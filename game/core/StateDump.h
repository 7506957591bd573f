#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The game state as one JSON document (docs/state-dump.md), for golden runs and debugging. Each
// part adds a named section from its own source file; a section writes its own members into
// the document. Sections run in name order; members come out sorted by name.
//
//   namespace { void WriteRiver(nlohmann::json& doc) { doc["river"] = ...; } }
//   [[maybe_unused]] const bool kRiverSection = StateDump::Register("river", &WriteRiver);
class StateDump {
  public:
    using Section = void (*)(nlohmann::json& document);

    // Adds a section; false (with one error line) when the name is already taken.
    static bool Register(std::string_view name, Section write);
    // Takes a section out again (tests that add one of their own).
    static void Unregister(std::string_view name);
    static std::vector<std::string> SectionNames();

    static nlohmann::json Build();
    // Writes Build() to `file`; false (with one error line) when it cannot be written.
    static bool Write(const std::filesystem::path& file);
};

}  // namespace game
