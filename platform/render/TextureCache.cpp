#include "platform/render/TextureCache.h"

#include <fmt/format.h>
#include <stb/stb_image.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace tf::platform {

namespace {
GlTexture Upload(const unsigned char* rgba, int w, int h, bool mipmaps) {
    GlTexture t{0, w, h};
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return t;
}
}  // namespace

TextureCache::TextureCache() {
    const unsigned char white[4] = {255, 255, 255, 255};
    white_ = Upload(white, 1, 1, false);
}

TextureCache::~TextureCache() {
    for (auto& [path, t] : textures_) {
        if (t.id != white_.id) {
            glDeleteTextures(1, &t.id);
        }
    }
    glDeleteTextures(1, &white_.id);
}

const GlTexture& TextureCache::Get(std::string_view path) {
    if (path.empty()) {
        return white_;
    }
    if (const auto it = textures_.find(path); it != textures_.end()) {
        return it->second;
    }
    GlTexture texture = white_;
    if (const auto bytes = Resources::LoadBytes(path, ResourceKind::Image)) {
        int w = 0, h = 0, channels = 0;
        unsigned char* rgba = stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()),
                                                    &w, &h, &channels, 4);
        if (rgba != nullptr) {
            // Sprite atlases are drawn near their own size (the interface, particle sprites):
            // mipmaps would only add a third to the largest texture the game holds.
            texture = Upload(rgba, w, h, !path.starts_with("Atlas/"));
            stbi_image_free(rgba);
        } else {
            LogError(
                fmt::format("Image \"{}\" cannot be decoded: {}", path, stbi_failure_reason()));
        }
    }
    return textures_.emplace(std::string(path), texture).first->second;
}

}  // namespace tf::platform
