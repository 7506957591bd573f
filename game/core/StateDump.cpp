#include "game/core/StateDump.h"

#include <fmt/format.h>

#include <exception>
#include <fstream>
#include <map>

#include "engine/core/Log.h"

namespace game {
namespace {
// Filled while the program's static objects are built, before main.
std::map<std::string, StateDump::Section, std::less<>>& Sections() {
    static std::map<std::string, StateDump::Section, std::less<>> sections;
    return sections;
}
}  // namespace

bool StateDump::Register(std::string_view name, Section write) {
    if (!Sections().emplace(std::string(name), write).second) {
        tf::LogError(fmt::format("State dump: section \"{}\" is registered twice", name));
        return false;
    }
    return true;
}

void StateDump::Unregister(std::string_view name) {
    if (const auto it = Sections().find(name); it != Sections().end()) {
        Sections().erase(it);
    }
}

std::vector<std::string> StateDump::SectionNames() {
    std::vector<std::string> names;
    for (const auto& [name, write] : Sections()) {
        names.push_back(name);
    }
    return names;
}

nlohmann::json StateDump::Build() {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [name, write] : Sections()) {
        // A section that fails is named and left out; the others still make the document.
        try {
            write(document);
        } catch (const std::exception& e) {
            tf::LogError(fmt::format("State dump: section \"{}\" failed: {}", name, e.what()));
            document[name] = nullptr;
        }
    }
    return document;
}

bool StateDump::Write(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::trunc);
    if (!out) {
        tf::LogError(fmt::format("State dump: cannot write {}", file.string()));
        return false;
    }
    // Texts come from tables and saves, which may hold invalid UTF-8: such bytes become
    // U+FFFD, so the file is always valid JSON.
    out << Build().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.close();
    if (!out) {
        tf::LogError(fmt::format("State dump: writing {} failed", file.string()));
        return false;
    }
    return true;
}

}  // namespace game
