/*
 * Captures the current framebuffer as packed RGBA bytes and encodes such bytes as a PNG; both
 * steps need the same size, since the vector carries no dimensions.
 */
#include "platform/render/Screenshot.h"

#include <epoxy/gl.h>
#include <fmt/format.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace tf::platform {

std::vector<std::uint8_t> ReadFramebuffer(glm::ivec2 size) {
    const auto stride = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> pixels(stride * static_cast<std::size_t>(size.y));
    // Keeps rows exactly stride bytes apart: at an alignment of 8, a width of 3 would take 16
    // bytes per row, not 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<std::uint8_t> row(stride);
    // Swaps mirrored rows in place: of 5 rows, 0 trades with 4, 1 with 3, and 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::uint8_t* a = pixels.data() + static_cast<std::size_t>(y) * stride;
        std::uint8_t* b = pixels.data() + static_cast<std::size_t>(size.y - 1 - y) * stride;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;  // the picture as seen, not the framebuffer's blend alpha
    }
    return pixels;
}

bool WritePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgba,
              glm::ivec2 size) {
    std::error_code ec;
    if (file.has_parent_path()) {
        // Passing ec avoids a filesystem exception; a missing folder then shows up as the failed
        // write below.
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    if (stbi_write_png(file.string().c_str(), size.x, size.y, 4, rgba.data(), size.x * 4) == 0) {
        LogError(fmt::format("Screenshot {} could not be written", file.string()));
        return false;
    }
    Log(fmt::format("Screenshot written to {}", file.string()));
    return true;
}

}  // namespace tf::platform
