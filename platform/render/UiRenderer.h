#pragma once

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "platform/render/GlProgram.h"
#include "platform/render/TextureCache.h"
#include "platform/render/UiGeometry.h"
#include "platform/text/GlyphAtlas.h"

namespace tf {
class Canvas;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace tf

namespace tf::platform {

// Draws UI canvases: world-space ones into the 3D view, then screen-space ones on top in
// sorting order. Within a canvas graphics draw in sibling order, faded by their alpha groups
// and clipped by their masks. Everything that shares a sprite atlas goes out in one draw.
class UiRenderer {
  public:
    // `glyphs` may be null (no fonts): texts are then skipped.
    UiRenderer(TextureCache& textures, GlyphAtlas* glyphs);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Draws every active canvas of the current scene: Prepare, then Draw.
    void Render(glm::ivec2 viewport, const glm::mat4& worldViewProj);
    // Builds the canvases' geometry without drawing it; returns the frame's fingerprint
    // (FrameSignature): equal fingerprints draw equal pictures.
    std::uint64_t Prepare(glm::ivec2 viewport, const glm::mat4& worldViewProj);
    // Draws what the last Prepare built.
    void Draw(glm::ivec2 viewport, const glm::mat4& worldViewProj);

    // A 3D object on the layer "UI" inside a screen canvas (a model shown in a window) is drawn
    // by this callback at its place in the canvas's drawing order: above what its window drew
    // before it, below what comes after.
    using ModelPass = std::function<void(std::span<GameObject* const> roots)>;
    void SetModelPass(ModelPass pass) { modelPass_ = std::move(pass); }
    int drawCalls() const { return drawCalls_; }

  private:
    struct Vertex {
        float x, y, z;
        float u, v;
        std::uint8_t color[4];
        float clip[4];
        float kind;  // 0 sprite, 1 text, 2 flat colour
    };
    struct Range {
        std::size_t first;
        std::size_t count;
        GLuint sprites;
        bool world;
        std::size_t modelFirst = 0;  // models drawn before this range's vertices
        std::size_t modelCount = 0;
    };

    void BuildAll();
    void Walk(GameObject& go, float alpha, const glm::vec4& clip, bool world);
    void AddImage(const Image& image, const RectTransform& rt, float alpha, const glm::vec4& clip);
    void AddText(const Text& text, const RectTransform& rt, float alpha, const glm::vec4& clip);
    void Emit(const glm::mat4& m, glm::vec2 p, glm::vec2 uv, const glm::vec4& color,
              const glm::vec4& clip, float kind, GLuint sprites);
    void UploadGlyphs();

    TextureCache& textures_;
    GlyphAtlas* glyphs_;
    GlProgram program_;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    std::size_t capacity_ = 0;
    GLuint glyphTexture_ = 0;
    std::uint64_t glyphEpoch_ = ~0ull;
    std::uint64_t glyphGeneration_ = ~0ull;
    std::vector<Vertex> vertices_;
    std::vector<Range> ranges_;
    std::vector<UiCorner> corners_;
    std::vector<TextQuad> quads_;
    std::vector<Canvas*> canvases_;
    std::vector<GameObject*> models_;
    ModelPass modelPass_;
    int uiLayer_ = -1;
    bool world_ = false;
    int drawCalls_ = 0;
};

}  // namespace tf::platform
