#pragma once

#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace tf::platform {

struct GlTexture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
};

// Textures by resource path ("Atlas/UI.png" or "Textures/bark"), loaded once. A missing or
// undecodable image logs one line and yields the white texture, and is not retried.
class TextureCache {
  public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    const GlTexture& Get(std::string_view path);
    const GlTexture& White() const { return white_; }

  private:
    // Lookups by string_view must not build a std::string: they run for every drawn object.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    GlTexture white_;
    std::unordered_map<std::string, GlTexture, Hash, std::equal_to<>> textures_;
};

}  // namespace tf::platform
