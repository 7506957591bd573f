/*
 * Builds a preferences file as JSON and writes it to prefs.json in the given directory, creating
 * the directory if needed.
 */
#include "bench/FullWorldSave.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

void tf::bench::WriteFullWorldSave(const std::filesystem::path& dir, int world) {
    nlohmann::json ints = {{"SaveCurrentScene", world},
                           {"TutorialProgressName", 16},
                           {"SaveWoodCarCount_" + std::to_string(world), 5},
                           {"SaveWoodCarLoad_" + std::to_string(world), 10}};
    // Amounts are stored as decimal text; this much gold would not fit a 32-bit integer.
    nlohmann::json strings = {{"Gold", "1000000000000"}, {"Diamond", "100"}};
    for (int id = 1; id <= 10; ++id) {
        // World 2 and id 3 give the key 2_3_SaveFloorLevel.
        ints[std::to_string(world) + "_" + std::to_string(id) + "_SaveFloorLevel"] = 25;
        strings[std::to_string(world) + "_" + std::to_string(id) + "_SaveFloorState"] = "Unlock";
    }
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is closed before the function returns.
    std::ofstream(dir / "prefs.json") << nlohmann::json{
        {"format", "timberflow-prefs"},
        {"version", 1},
        {"ints", ints},
        {"floats", nlohmann::json::object()},
        {"strings", strings}}.dump();
}
