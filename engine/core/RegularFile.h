#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace tf {

// Reads a whole file that comes from outside the game (a save, an input script) without
// trusting what the path names: only a regular file is read, and only up to `maxBytes`. A
// directory, a FIFO (which would block), a device (endless) or a file larger than the limit
// gives nullopt with `problem` saying why, so the caller can report it in one line.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                                           std::string& problem);

}  // namespace tf
