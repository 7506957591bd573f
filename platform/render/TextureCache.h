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

// Textures by resource path ("Atlas/UI.png" or "Textures/bark"). A missing or undecodable
// image logs one line and yields the white texture, and is not retried.
//
// Most textures are loaded once and kept. Atlas pages are block-compressed (S3TC) where the
// driver can. An on-demand texture (an atlas page of window
// pictures) is loaded, in the frame that first draws from it, and released once no frame has
// drawn from it for kIdleSeconds: the memory a window's pictures take is held while the window
// is open and a while after, not for the whole run.
class TextureCache {
  public:
    static constexpr double kIdleSeconds = 10.0;

    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    const GlTexture& Get(std::string_view path);
    const GlTexture& GetOnDemand(std::string_view path);
    // Ends a frame at `now` seconds (a clock that only moves forward): the on-demand textures
    // that no frame asked for during the last kIdleSeconds are released. Call it after the
    // frame's textures were asked for and before the next frame asks again.
    void ReleaseIdle(double now);
    bool Holds(std::string_view path) const { return textures_.contains(path); }
    const GlTexture& White() const { return white_; }

  private:
    // Lookups by string_view must not build a std::string: they run for every drawn object.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    struct Entry {
        GlTexture texture;
        bool onDemand = false;
        bool askedThisFrame = false;
        double lastAsked = 0.0;  // end of the last frame that asked for it
    };
    Entry& Load(std::string_view path, bool onDemand);

    bool blockCompression_ = false;  // the driver takes S3TC textures
    GlTexture white_;
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> textures_;
    bool anyOnDemand_ = false;
};

}  // namespace tf::platform
