#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tf::platform {

// Reads the current framebuffer (bottom-up in GL) into top-down RGBA rows.
std::vector<std::uint8_t> ReadFramebuffer(glm::ivec2 size);
// Writes top-down RGBA pixels as a PNG. Logs one line and returns false when it cannot.
bool WritePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgba,
              glm::ivec2 size);

}  // namespace tf::platform
