/*
 * Collects the interface into one vertex list on the CPU and draws it in as few calls as the order
 * allows. Prepare runs BuildAll, which sorts the canvases and walks each object tree; AddImage and
 * AddText turn graphics into triangles, and Emit appends them while cutting the list into ranges.
 * Draw then uploads glyphs and vertices and plays the ranges in order, handing 3D models to the
 * callback between them. Vertices, ranges and model pointers live in members until the next build,
 * so Draw must follow Prepare while those objects still exist.
 */
#include "platform/render/UiRenderer.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <span>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "platform/render/FrameSignature.h"
#include "platform/render/UiShaders.h"

namespace tf::platform {

namespace {

const void* Offset(std::size_t bytes) {
    // With a vertex buffer bound, glVertexAttribPointer reads its pointer argument as a byte
    // offset into that buffer.
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

// Wide enough that intersecting it with a mask on screen gives the mask's own bounds.
constexpr glm::vec4 kNoClip{-1e9f, -1e9f, 1e9f, 1e9f};

std::uint8_t Byte(float v) {
    // Clamps before the cast, since a value above 255 would wrap round in eight bits. 0.5 becomes
    // 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The screen rectangle of a UI object (axis aligned around its corners).
glm::vec4 ScreenBounds(const RectTransform& rt) {
    glm::vec2 c[4];
    rt.GetWorldCorners(c);
    glm::vec2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
    glm::vec2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
    return {lo.x, lo.y, hi.x, hi.y};
}

}  // namespace

UiRenderer::UiRenderer(TextureCache& textures, GlyphAtlas* glyphs)
    : textures_(textures), glyphs_(glyphs), program_(kUiVertexShader, kUiFragmentShader, "ui") {
    quads_.reserve(512);  // the longest text of a window: a warm label never grows it
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // Each glVertexAttribPointer call records the buffer bound at that moment in the vertex array,
    // so vbo_ must be bound first. Attribute numbers, sizes and offsets must match both Vertex and
    // the vertex shader's inputs.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales the colour bytes from 0..255 to 0..1 for the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    // The clip rectangle travels with each vertex, so graphics under different masks can share a
    // draw call.
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, clip)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, kind)));
    glBindVertexArray(0);
    // Only the name is made here; UploadGlyphs gives the texture its storage.
    glGenTextures(1, &glyphTexture_);
}

// The GL context must still be current here. The texture cache and glyph atlas are borrowed and
// stay untouched.
UiRenderer::~UiRenderer() {
    glDeleteTextures(1, &glyphTexture_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void UiRenderer::Emit(const glm::mat4& m, glm::vec2 p, glm::vec2 uv, const glm::vec4& color,
                      const glm::vec4& clip, float kind, GLuint sprites) {
    // Positions leave here already in the canvas's world space, so objects with different
    // transforms can go out in one draw.
    const glm::vec4 w = m * glm::vec4(p, 0.0f, 1.0f);
    // A new range starts when the list is empty, the space changes or a sprite needs another
    // texture than the range's. Text and flat colour join whatever range is open, and a range
    // without a texture takes the first sprite's. For example text, sprite A, flat colour, sprite
    // B gives two ranges: the first three together, then B.
    if (ranges_.empty() || ranges_.back().world != world_ ||
        (kind == 0.0f && ranges_.back().sprites != sprites && ranges_.back().sprites != 0)) {
        ranges_.push_back({vertices_.size(), 0, 0, world_});
    }
    if (kind == 0.0f) {
        ranges_.back().sprites = sprites;
    }
    ++ranges_.back().count;
    Vertex& v = vertices_.emplace_back();
    v.x = w.x;
    v.y = w.y;
    v.z = w.z;
    v.u = uv.x;
    v.v = uv.y;
    v.color[0] = Byte(color.x);
    v.color[1] = Byte(color.y);
    v.color[2] = Byte(color.z);
    v.color[3] = Byte(color.w);
    v.clip[0] = clip.x;
    v.clip[1] = clip.y;
    v.clip[2] = clip.z;
    v.clip[3] = clip.w;
    v.kind = kind;
}

void UiRenderer::AddImage(const Image& image, const RectTransform& rt, float alpha,
                          const glm::vec4& clip) {
    glm::vec4 color = image.color;
    color.w *= alpha;
    // Returning before the texture lookup means an invisible image does not ask for an on-demand
    // texture.
    if (color.w <= 0.0f) {
        return;
    }
    // An image without sprite information is drawn as flat colour, with no texture and a nominal
    // sprite of 1x1 pixel.
    const SpriteInfo* info = image.sprite().empty() ? nullptr : image.spriteInfo();
    SpriteUv uv{{0, 0}, {1, 1}, {1, 1}, glm::vec4(0.0f)};
    GLuint texture = 0;
    float kind = 2.0f;
    if (info != nullptr) {
        // Asking on each build is what marks an on-demand texture as in use, so ReleaseIdle keeps
        // it while its image is shown.
        const GlTexture& t =
            info->onDemand ? textures_.GetOnDemand(info->image) : textures_.Get(info->image);
        // At least 1, so an atlas without a known size cannot cause a division by zero. In an
        // atlas 256 wide, a sprite at x = 64 with w = 32 runs from u = 0.25 to 0.375.
        const glm::vec2 size(static_cast<float>(std::max(info->atlasWidth, 1)),
                             static_cast<float>(std::max(info->atlasHeight, 1)));
        uv.min = glm::vec2(static_cast<float>(info->x), static_cast<float>(info->y)) / size;
        uv.max = glm::vec2(static_cast<float>(info->x + info->w),
                           static_cast<float>(info->y + info->h)) /
                 size;
        uv.pixels = info->size();
        uv.border = info->border;
        texture = t.id;
        kind = 0.0f;
    }
    ImageShape shape;
    shape.type = image.type;
    shape.fillMethod = image.fillMethod;
    shape.fillOrigin = image.fillOrigin;
    shape.fillClockwise = image.fillClockwise;
    shape.fillAmount = image.fillAmount();
    shape.preserveAspect = image.preserveAspect;
    // BuildImageTriangles appends, so the last image's corners must go first. clear() keeps the
    // memory for reuse.
    corners_.clear();
    BuildImageTriangles(rt.rect(), uv, shape, corners_);
    const glm::mat4& m = rt.transform().localToWorldMatrix();
    for (const UiCorner& c : corners_) {
        Emit(m, c.position, c.uv, color, clip, kind, texture);
    }
}

void UiRenderer::AddText(const Text& text, const RectTransform& rt, float alpha,
                         const glm::vec4& clip) {
    if (glyphs_ == nullptr || text.text().empty()) {
        return;
    }
    const glm::mat4& m = rt.transform().localToWorldMatrix();
    // Glyphs are rasterised at the size they cover on screen, so they stay crisp at any scale.
    const float pixelsPerUnit = world_ ? 2.0f : std::max(glm::length(glm::vec3(m[0])), 0.05f);
    quads_.clear();
    for (const GlyphRun& run : text.Layout().runs) {
        // May rebuild the atlas and so outdate coordinates already emitted; Prepare watches the
        // epoch for that.
        glyphs_->AppendQuads(run, pixelsPerUnit, quads_);
    }
    const Rect r = rt.rect();
    for (const TextQuad& q : quads_) {
        const glm::vec4 color(q.color.r / 255.0f, q.color.g / 255.0f, q.color.b / 255.0f,
                              q.color.a / 255.0f * alpha);
        // Glyph offsets run down from the rectangle's top edge, while interface y runs up: q.y0 =
        // 10 lies 10 units below the top.
        const glm::vec2 p0{r.min.x + q.x0, r.max().y - q.y0};
        const glm::vec2 p1{r.min.x + q.x1, r.max().y - q.y1};
        const glm::vec2 uv0{q.u0, q.v0}, uv1{q.u1, q.v1};
        const glm::vec2 b{p1.x, p0.y}, d{p0.x, p1.y};
        // Two triangles around the diagonal p0-p1. Texture 0 with kind 1 lets glyphs stay in the
        // open range.
        Emit(m, p0, uv0, color, clip, 1.0f, 0);
        Emit(m, b, {uv1.x, uv0.y}, color, clip, 1.0f, 0);
        Emit(m, p1, uv1, color, clip, 1.0f, 0);
        Emit(m, p0, uv0, color, clip, 1.0f, 0);
        Emit(m, p1, uv1, color, clip, 1.0f, 0);
        Emit(m, d, {uv0.x, uv1.y}, color, clip, 1.0f, 0);
    }
}

namespace {
// A particle system alone on its object, with no particle alive.
bool IdleEffect(const GameObject& go) {
    // Children may draw something of their own, so such an object counts as a model.
    if (go.childCount() > 0) {
        return false;
    }
    const ParticleSystem* particles = nullptr;
    for (const auto& c : go.components()) {
        // The loop runs on after finding particles, because a mesh may come later in the list.
        if (c->kind() == ComponentKind::MeshRenderer) {
            return false;
        }
        if (c->kind() == ComponentKind::ParticleSystem && c->enabled()) {
            particles = static_cast<const ParticleSystem*>(c.get());
        }
    }
    return particles != nullptr && particles->vertices().empty();
}
}  // namespace

// Visits an object before its children, so children draw on top. Alpha and clip are this call's
// own copies: what a group or mask changes reaches the subtree but not the siblings.
void UiRenderer::Walk(GameObject& go, float alpha, const glm::vec4& parentClip, bool world) {
    if (!go.activeInHierarchy()) {
        return;
    }
    // Components are told apart by their kind: no cast chain over every component of the UI.
    glm::vec4 clip = parentClip;
    const RectTransform* rt = nullptr;
    bool masks = false;
    bool draws = false;
    // Gathers everything before drawing, so a group or mask also affects its own object's
    // graphics, wherever it stands in the component list.
    for (const auto& c : go.components()) {
        switch (c->kind()) {
            case ComponentKind::RectTransform:
                if (rt == nullptr && !c->destroyPending()) {
                    rt = static_cast<const RectTransform*>(c.get());
                }
                break;
            case ComponentKind::CanvasGroup:
                if (c->enabled()) {
                    const auto& group = static_cast<const CanvasGroup&>(*c);
                    // Under a parent at 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores its
                    // parents.
                    alpha = group.ignoreParentGroups ? group.alpha : alpha * group.alpha;
                }
                break;
            case ComponentKind::RectMask2D:
                masks = masks || c->enabled();
                break;
            case ComponentKind::Image:
            case ComponentKind::Text:
                draws = draws || c->enabled();
                break;
            default:
                break;
        }
    }
    if (rt != nullptr && !world && masks) {
        const glm::vec4 b = ScreenBounds(*rt);
        // The intersection can only shrink, so a nested mask never shows more than its parent.
        // Masks apply on screen canvases only, as the bounds are in screen units.
        clip = {std::max(clip.x, b.x), std::max(clip.y, b.y), std::min(clip.z, b.z),
                std::min(clip.w, b.w)};
    }
    if (alpha <= 0.0f) {
        return;
    }
    // Without a callback the object is walked like any other. With one, the walk stops here and
    // the callback gets the root of the model.
    if (!world && rt == nullptr && go.layer() == uiLayer_ && modelPass_) {
        if (IdleEffect(go)) {
            return;  // a burst that is not playing draws nothing: no pass, no split batch
        }
        // A model: a range of its own that holds no vertices, drawn by the model pass.
        ranges_.push_back({vertices_.size(), 0, 0, false, models_.size(), 1});
        models_.push_back(&go);
        // An empty range follows, because Draw skips the vertices of a range that holds a model.
        // Whatever comes next lands in this one, above the model.
        ranges_.push_back({vertices_.size(), 0, 0, false});
        return;
    }
    if (rt != nullptr && draws) {
        for (const auto& c : go.components()) {
            if (!c->enabled()) {
                continue;
            }
            if (c->kind() == ComponentKind::Image) {
                AddImage(static_cast<const Image&>(*c), *rt, alpha, clip);
            } else if (c->kind() == ComponentKind::Text) {
                AddText(static_cast<const Text&>(*c), *rt, alpha, clip);
            }
        }
    }
    for (int i = 0; i < go.childCount(); ++i) {
        Walk(*go.GetChild(i), alpha, clip, world);
    }
}

void UiRenderer::BuildAll() {
    vertices_.clear();
    ranges_.clear();
    models_.clear();
    uiLayer_ = Layers::NameToLayer("UI");
    // Canvases in drawing order: world-space ones first (into the 3D view), then screen-space
    // ones by sorting order, equal orders as they were created. An insertion sort: stable and
    // free of the temporary buffer std::stable_sort would allocate every frame.
    canvases_.clear();
    // Rebuilt from the active list each time, so no canvas pointer is kept from an earlier build.
    for (Canvas* c : Canvas::Active()) {
        if (c->isActiveAndEnabled() && c->gameObject().activeInHierarchy()) {
            canvases_.push_back(c);
        }
    }
    const auto key = [](const Canvas* c) {
        // The smallest int puts world-space canvases before any screen-space sorting order.
        return c->renderMode == CanvasRenderMode::WorldSpace ? INT_MIN : c->sortingOrder;
    };
    for (std::size_t i = 1; i < canvases_.size(); ++i) {
        Canvas* c = canvases_[i];
        std::size_t j = i;
        // Strictly greater keeps equal canvases in place: orders 5a, 0, 5b become 0, 5a, 5b.
        for (; j > 0 && key(canvases_[j - 1]) > key(c); --j) {
            canvases_[j] = canvases_[j - 1];
        }
        canvases_[j] = c;
    }
    for (Canvas* c : canvases_) {
        // Emit and AddText read this member, so it must be set before the walk.
        world_ = c->renderMode == CanvasRenderMode::WorldSpace;
        // A canvas nested in another canvas is drawn as part of its parent.
        const GameObject* parent = c->gameObject().parent();
        if (parent != nullptr && parent->GetComponentInParent<Canvas>() != nullptr) {
            continue;
        }
        Walk(c->gameObject(), 1.0f, kNoClip, world_);
    }
    world_ = false;
}

void UiRenderer::UploadGlyphs() {
    if (glyphs_ == nullptr) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, glyphTexture_);
    // Rows of one-byte pixels follow each other without padding; GL's default alignment of 4 would
    // misread widths that are not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A new epoch means a rebuilt atlas, perhaps of another size, so the storage is made anew.
    // glyphEpoch_ starts at the largest value, which makes the first upload a full one.
    if (glyphs_->Epoch() != glyphEpoch_) {
        glyphEpoch_ = glyphs_->Epoch();
        glyphGeneration_ = glyphs_->Generation();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, glyphs_->Width(), glyphs_->Height(), 0, GL_RED,
                     GL_UNSIGNED_BYTE, glyphs_->Pixels().data());
        // GL's default minifying filter reads mipmaps, and this texture has none.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glyphs_->ClearDirty();
    } else if (glyphs_->Generation() != glyphGeneration_) {
        glyphGeneration_ = glyphs_->Generation();
        if (const auto dirty = glyphs_->DirtyRect()) {
            // Rows of the changed rectangle lie a full atlas width apart in memory. In an atlas
            // 512 wide, a rectangle at x = 10, y = 3 starts at byte 3 * 512 + 10 = 1546.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, glyphs_->Width());
            const std::uint8_t* base = glyphs_->Pixels().data() +
                                       static_cast<std::size_t>(dirty->y) * glyphs_->Width() +
                                       dirty->x;
            glTexSubImage2D(GL_TEXTURE_2D, 0, dirty->x, dirty->y, dirty->width, dirty->height,
                            GL_RED, GL_UNSIGNED_BYTE, base);
            // This is global GL state: left set, it would skew later texture uploads.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        }
        glyphs_->ClearDirty();
    }
}

void UiRenderer::Render(glm::ivec2 viewport, const glm::mat4& worldViewProj) {
    Prepare(viewport, worldViewProj);
    Draw(viewport, worldViewProj);
}

std::uint64_t UiRenderer::Prepare(glm::ivec2 viewport, const glm::mat4& worldViewProj) {
    // Taken before the build, which may add glyphs and thereby rebuild the atlas.
    const std::uint64_t epoch = glyphs_ != nullptr ? glyphs_->Epoch() : 0;
    BuildAll();
    if (glyphs_ != nullptr && glyphs_->Epoch() != epoch) {
        BuildAll();  // the atlas was rebuilt meanwhile: earlier glyph coordinates are stale
    }
    FrameSignature sig;
    sig.Add(viewport);
    sig.AddSpan(std::span<const Vertex>(vertices_));
    bool world = false;
    for (const Range& r : ranges_) {
        sig.Add(r.first);
        sig.Add(r.count);
        sig.Add(r.sprites);
        world = world || r.world;
        sig.Add(r.world);
    }
    // The camera counts only when something is drawn in world space, so a moving camera does not
    // change the fingerprint of a screen-only interface.
    if (world) {
        sig.Add(worldViewProj);
    }
    // Models move on their own (a turning diorama, a burst of coins): their placement and their
    // particles are part of the picture.
    for (GameObject* model : models_) {
        model->ForEachInTree(
            [&sig](GameObject& go) {
                sig.Add(go.transform().localToWorldMatrix());
                if (const auto* particles = go.GetComponent<ParticleSystem>()) {
                    sig.AddSpan(particles->vertices());
                }
            },
            false);
    }
    // Atlas pixels can change while the vertices stay the same.
    if (glyphs_ != nullptr) {
        sig.Add(glyphs_->Epoch());
        sig.Add(glyphs_->Generation());
    }
    return sig.value();
}

void UiRenderer::Draw(glm::ivec2 viewport, const glm::mat4& worldViewProj) {
    drawCalls_ = 0;
    // Comes before the early return, so atlas changes reach the texture even when nothing is
    // drawn.
    UploadGlyphs();
    if ((vertices_.empty() && models_.empty()) || !program_.valid()) {
        return;
    }
    // The vertex array does not remember the GL_ARRAY_BUFFER binding, which the uploads below
    // need.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    if (vertices_.size() > capacity_) {
        // Half as much again is reserved: 1000 vertices make room for 1500, so a slowly growing
        // interface seldom reallocates.
        capacity_ = vertices_.size() * 3 / 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Vertex)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                    vertices_.data());
    glUseProgram(program_.id());
    glBindVertexArray(vao_);
    glUniform1i(program_.Uniform("uSprites"), 0);
    glUniform1i(program_.Uniform("uGlyphs"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glyphTexture_);
    // Unit 0 stays active, because the loop binds each range's sprite texture there.
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 drawn over 1 gives 0.5
    // + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Triangles may face either way: a radial fill winds by its direction, and a negative scale
    // mirrors.
    glDisable(GL_CULL_FACE);
    // World-space graphics are tested against the scene's depth but do not write it, so drawing
    // order decides among them.
    glDepthMask(GL_FALSE);
    // One unit is one pixel, with the origin at the bottom left. The deep z range keeps tilted or
    // offset elements from being cut.
    const glm::mat4 screen = glm::ortho(0.0f, static_cast<float>(viewport.x), 0.0f,
                                        static_cast<float>(viewport.y), -100000.0f, 100000.0f);
    // Matches neither 0 nor 1, so the first range drawn sets its matrix and depth test.
    int mode = -1;
    for (const Range& r : ranges_) {
        if (r.modelCount > 0) {
            modelPass_(std::span<GameObject* const>(models_.data() + r.modelFirst, r.modelCount));
            // The model pass used its own program and state: set the interface's again.
            glUseProgram(program_.id());
            glBindVertexArray(vao_);
            glBindBuffer(GL_ARRAY_BUFFER, vbo_);
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, glyphTexture_);
            glActiveTexture(GL_TEXTURE0);
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            glDisable(GL_CULL_FACE);
            glDepthMask(GL_FALSE);
            // The callback may have changed the depth test, so the next range must set it again.
            mode = -1;
            continue;
        }
        // Such as the range opened after a model when no graphic followed.
        if (r.count == 0) {
            continue;
        }
        if (static_cast<int>(r.world) != mode) {
            mode = static_cast<int>(r.world);
            const glm::mat4& vp = r.world ? worldViewProj : screen;
            glUniformMatrix4fv(program_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(vp));
            if (r.world) {
                glEnable(GL_DEPTH_TEST);
            } else {
                glDisable(GL_DEPTH_TEST);
            }
        }
        // A range of only text or flat colour binds the white texture, so none left by an earlier
        // draw stays on the unit.
        glBindTexture(GL_TEXTURE_2D, r.sprites != 0 ? r.sprites : textures_.White().id);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(r.first), static_cast<GLsizei>(r.count));
        ++drawCalls_;
    }
    // Clearing depth obeys this mask too: left off, the next frame's depth clear would do nothing.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace tf::platform
