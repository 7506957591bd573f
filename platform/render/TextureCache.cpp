#include "platform/render/TextureCache.h"

#include <fmt/format.h>
#include <stb/stb_image.h>

#include <malloc.h>

#include <chrono>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace tf::platform {

namespace {
// `format` is GL_RGBA8 or a compressed format the driver encodes the pixels into; a driver
// that refuses the compressed format gets the plain pixels instead.
GlTexture Upload(const unsigned char* rgba, int w, int h, bool mipmaps, GLenum format) {
    GlTexture t{0, w, h};
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    while (glGetError() != GL_NO_ERROR) {
    }
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba);
    if (format != GL_RGBA8 && glGetError() != GL_NO_ERROR) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    }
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

TextureCache::TextureCache()
    : blockCompression_(epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc")) {
    const unsigned char white[4] = {255, 255, 255, 255};
    white_ = Upload(white, 1, 1, false, GL_RGBA8);
}

TextureCache::~TextureCache() {
    for (auto& [path, e] : textures_) {
        if (e.texture.id != white_.id) {
            glDeleteTextures(1, &e.texture.id);
        }
    }
    glDeleteTextures(1, &white_.id);
}

const GlTexture& TextureCache::Get(std::string_view path) {
    if (path.empty()) {
        return white_;
    }
    if (const auto it = textures_.find(path); it != textures_.end()) {
        return it->second.texture;
    }
    return Load(path, false).texture;
}

const GlTexture& TextureCache::GetOnDemand(std::string_view path) {
    if (path.empty()) {
        return white_;
    }
    auto it = textures_.find(path);
    Entry& e = it != textures_.end() ? it->second : Load(path, true);
    e.askedThisFrame = true;
    return e.texture;
}

TextureCache::Entry& TextureCache::Load(std::string_view path, bool onDemand) {
    const auto start = std::chrono::steady_clock::now();
    GlTexture texture = white_;
    if (const auto bytes = Resources::LoadBytes(path, ResourceKind::Image)) {
        int w = 0, h = 0, channels = 0;
        unsigned char* rgba = stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()),
                                                    &w, &h, &channels, 4);
        if (rgba != nullptr) {
            // Sprite atlases are drawn near their own size (the interface, particle sprites):
            // mipmaps would only add a third to the largest textures the game holds. Atlas
            // pages are block-compressed where the driver can: a quarter of the memory, for
            // about half as long again to load (the generator keeps every sprite on whole
            // blocks, so no block mixes two sprites).
            const bool atlas = path.starts_with("Atlas/");
            const bool compress = atlas && blockCompression_ && w % 4 == 0 && h % 4 == 0;
            texture =
                Upload(rgba, w, h, !atlas, compress ? GL_COMPRESSED_RGBA_S3TC_DXT5_EXT : GL_RGBA8);
            stbi_image_free(rgba);
        } else {
            LogError(
                fmt::format("Image \"{}\" cannot be decoded: {}", path, stbi_failure_reason()));
        }
    }
    Entry& e = textures_.emplace(std::string(path), Entry{texture, onDemand}).first->second;
    if (onDemand && texture.id != white_.id) {
        anyOnDemand_ = true;
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        Log(fmt::format("Texture {} loaded on demand ({} x {}, {:.1f} ms)", path, texture.width,
                        texture.height, took.count()));
    }
    return e;
}

void TextureCache::ReleaseIdle(double now) {
    if (!anyOnDemand_) {
        return;  // the common frame: nothing but kept textures
    }
    anyOnDemand_ = false;
    bool released = false;
    for (auto it = textures_.begin(); it != textures_.end();) {
        Entry& e = it->second;
        if (!e.onDemand || e.texture.id == white_.id) {
            ++it;
            continue;
        }
        if (e.askedThisFrame) {
            e.askedThisFrame = false;
            e.lastAsked = now;
        } else if (now - e.lastAsked >= kIdleSeconds) {
            Log(fmt::format("Texture {} released ({:.0f} s unused)", it->first, now - e.lastAsked));
            glDeleteTextures(1, &e.texture.id);
            it = textures_.erase(it);
            released = true;
            continue;
        }
        anyOnDemand_ = true;
        ++it;
    }
    if (released) {
        // Without a GPU the page was the driver's heap memory, a hole among what stays: the C
        // library keeps such holes resident unless told to give them back (a few ms, once per
        // release). The window that used the page has usually been destroyed too.
        const auto start = std::chrono::steady_clock::now();
        malloc_trim(0);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        Log(fmt::format("Heap trimmed after the release ({:.1f} ms)", took.count()));
    }
}

}  // namespace tf::platform
