#pragma once

#include <filesystem>

// A save past the tutorial in `world` with all ten stations built to level 25 and the
// vehicles bought: the busiest a loop world gets. Benches boot the game on it.
namespace tf::bench {
void WriteFullWorldSave(const std::filesystem::path& dir, int world);
}  // namespace tf::bench
