#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <unordered_map>

namespace tf {

// One picture of an atlas: its pixel rectangle (from the image's top-left) and 9-slice insets.
struct SpriteInfo {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
    glm::vec4 border{0.0f};               // left, bottom, right, top, in pixels
    int atlasWidth = 1, atlasHeight = 1;  // of the page that holds the sprite
    std::string image;                    // resource path of that page's image, e.g. "Atlas/UI"
    // The page is loaded only while something on screen draws from it (window pictures); the
    // atlas's resident page stays loaded.
    bool onDemand = false;
    glm::vec2 size() const { return {static_cast<float>(w), static_cast<float>(h)}; }
};

// The sprite atlases by pack name ("UI" → the index "Atlas/UI.json"). An atlas is one image
// ("image", "width", "height") or several pages ("pages": name → image, width, height,
// resident; each sprite names its "page"). A missing atlas or sprite logs one line per name
// and yields nothing; a sprite on a page the index does not list is left out with one line.
class SpriteAtlasLibrary {
  public:
    static SpriteAtlasLibrary& Instance();
    const SpriteInfo* Find(std::string_view atlas, std::string_view sprite);
    void Clear();

  private:
    struct Atlas {
        bool loaded = false;
        std::unordered_map<std::string, SpriteInfo> sprites;
    };
    Atlas& Load(std::string_view atlas);
    std::unordered_map<std::string, Atlas> atlases_;
    std::unordered_map<std::string, bool> reportedMissing_;
};

}  // namespace tf
