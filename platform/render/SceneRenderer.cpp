/*
 * Turns a scene into GL draws. Prepare culls and sorts what is enabled into per-frame lists and
 * returns a hash of them; Draw uploads the lists and draws opaque things, shadows, transparent
 * things, particles and trails, in that order. Mesh, shadow and particle instances share one
 * instance buffer, and Upload fixes where each list starts in it, so the lists must not change
 * between Upload and the draws. RenderModels refills the same lists, camera and light for models
 * in a window. Meshes, batches and trail slots outlive the frame to keep their memory.
 */
#include "platform/render/SceneRenderer.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <span>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteAtlas.h"
#include "platform/render/FrameSignature.h"
#include "platform/render/WorldShaders.h"

namespace tf::platform {

namespace {

// Raises the flat shadow quad off the ground plane so the two do not share a depth.
constexpr float kBlobLift = 0.03f;

// Packs what the mesh's geometry depends on: shape in bits 0-3, segments in bits 4-11, capsule
// ratio from bit 12. Renderers with equal keys share a mesh, so anything new that changes the
// geometry must join the key. Size stays out because AddMesh scales by it. A capsule of 12
// segments and size (1, 2, 1) gives shape | 192 | 32768.
std::uint32_t MeshKey(const MeshRenderer& m) {
    const auto shape = static_cast<std::uint32_t>(m.shape);
    std::uint32_t segments = 0;
    std::uint32_t aspect = 0;
    // These shapes keep 0 segments, so differing values on their renderers do not split them into
    // separate meshes.
    if (m.shape != PrimitiveShape::Box && m.shape != PrimitiveShape::Plane &&
        m.shape != PrimitiveShape::Quad) {
        segments = static_cast<std::uint32_t>(std::clamp(m.segments, 3, 64));
    }
    if (m.shape == PrimitiveShape::Capsule) {
        // Capsules keep round caps: one mesh per height-to-width ratio, in quarter steps.
        const float width = std::max(std::max(m.size.x, m.size.z), 1e-4f);
        // A height of 1.3 to a width of 1 gives 5.2, rounded to 5, which MeshFor reads back as
        // 1.25. The limits 4 and 64 stand for ratios 1 and 16.
        aspect =
            static_cast<std::uint32_t>(std::clamp(std::lround(m.size.y / width * 4.0f), 4L, 64L));
    }
    return shape | (segments << 4) | (aspect << 12);
}

// Writes every float of the instance, the unused ones too. Callers pass uninitialised structs, and
// Signature adds the whole struct to its hash, so a float left out could make a still frame look
// changed.
void Fill(InstanceData& d, const glm::mat4& model, const glm::vec4& color, const Material& mat,
          double time) {
    std::memcpy(d.model, glm::value_ptr(model), sizeof d.model);
    d.color[0] = color.x;
    d.color[1] = color.y;
    d.color[2] = color.z;
    d.color[3] = color.w;
    // Time wraps at 1000 seconds before it becomes a float, which keeps small steps precise in a
    // long session: 3600.5 becomes 600.5. A scroll of 0.05 per second has moved 50 whole units at
    // the wrap.
    const glm::vec2 offset =
        mat.uvOffset + mat.uvScroll * static_cast<float>(std::fmod(time, 1000.0));
    d.params[0] = offset.x;
    d.params[1] = offset.y;
    d.params[2] = mat.lit ? 1.0f : 0.0f;
    d.params[3] = 0.0f;
    d.uvScale[0] = mat.uvScale.x;
    d.uvScale[1] = mat.uvScale.y;
    d.uvScale[2] = 0.0f;
    d.uvScale[3] = 0.0f;
}

glm::vec3 Rgb(const glm::vec4& c) {
    return {c.x, c.y, c.z};
}

}  // namespace

// Needs a current GL context, since the programs, buffers and quads are made here. The shadow
// program uses the world vertex shader, so it reads the same instance attributes.
SceneRenderer::SceneRenderer(TextureCache& textures)
    : textures_(textures),
      world_(kWorldVertexShader, kWorldFragmentShader, "world"),
      blob_(kWorldVertexShader, kBlobFragmentShader, "shadow"),
      flat_(kFullScreenVertexShader, kFlatFragmentShader, "flat") {
    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &emptyVao_);
    GLint alphaBits = 0;
    // GL_BACK_LEFT names a buffer of the default framebuffer; if the query raises an error, the
    // error test below picks the shadow path without destination alpha. The flat program is also
    // required, as it does that path's final darkening.
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK_LEFT,
                                          GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alphaBits);
    destinationAlpha_ = glGetError() == GL_NO_ERROR && alphaBits >= 8 && flat_.valid();
    blobQuad_ = std::make_unique<GpuMesh>(BuildPrimitiveMesh(PrimitiveShape::Plane, 4));
    particleQuad_ = std::make_unique<GpuMesh>(BuildPrimitiveMesh(PrimitiveShape::Quad, 1));
    // Room for a full world's batches, particle textures and trails from the start: the lists
    // keep their capacity, so these only matter for what first appears in the middle of play.
    batches_.reserve(256);
    batchOrder_.reserve(256);
    particleBatches_.reserve(16);
    particleOrder_.reserve(16);
    trails_.reserve(32);
    // The trails' bands are built here point by point: room for a busy world's thrown logs.
    trailVertices_.reserve(4096);
}

SceneRenderer::~SceneRenderer() {
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteBuffers(1, &instanceBuffer_);
}

// Builds the mesh from the values decoded out of the key, not from the renderer's own, so
// whichever renderer comes first gives the same result. The map holds pointers, so a mesh keeps
// its address as the map grows, and batches can store that address.
const GpuMesh& SceneRenderer::MeshFor(const MeshRenderer& m) {
    const std::uint32_t key = MeshKey(m);
    auto it = meshes_.find(key);
    if (it == meshes_.end()) {
        const float aspect = static_cast<float>(key >> 12) / 4.0f;
        it = meshes_
                 .emplace(key, std::make_unique<GpuMesh>(BuildPrimitiveMesh(
                                   m.shape, static_cast<int>((key >> 4) & 0xFF), aspect)))
                 .first;
    }
    return *it->second;
}

// The planes have unit normals pointing inwards, so the sum is a signed distance. With a radius of
// 1, a centre 1.5 outside a plane is culled and one 0.5 outside is kept. A sphere near a frustum
// corner may pass although it is out of sight, which only costs a draw.
bool SceneRenderer::Visible(const glm::vec3& c, float radius) const {
    for (const glm::vec4& p : frustum_) {
        if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -radius) {
            return false;
        }
    }
    return true;
}

// Adds a soft ground shadow for one object. It reads settings_ and lightDir_, so FindLight must
// have run.
void SceneRenderer::AddBlob(const glm::mat4& model) {
    const glm::vec3 centre(model[3]);
    const glm::vec3 c0(model[0]), c1(model[1]), c2(model[2]);
    // Footprint and lowest point of the object's box, whatever its rotation.
    const float halfX = 0.5f * (std::abs(c0.x) + std::abs(c1.x) + std::abs(c2.x));
    // The columns are the box's full edges, so half the sum of their absolute parts is its half
    // extent on an axis. A log 4 long and 1 thick lying along x gives 2, 0.5 and 0.5.
    const float halfY = 0.5f * (std::abs(c0.y) + std::abs(c1.y) + std::abs(c2.y));
    const float halfZ = 0.5f * (std::abs(c0.z) + std::abs(c1.z) + std::abs(c2.z));
    const float ground = settings_->groundHeight;
    // The gap between the box's lowest point and the ground, negative when the object is sunk in.
    const float height = centre.y - halfY - ground;
    const float radius = std::max(halfX, halfZ);
    // An object with a half height of 0.4 may sink by 0.15 before its shadow goes. The radius test
    // drops objects without a footprint.
    if (height < -0.25f * halfY - 0.05f || radius <= 0.0f) {
        return;  // mostly below the ground (sunk in the river bed, for instance)
    }
    // Fades linearly with height. For a radius of 1 the shadow keeps 0.75 of its strength at
    // height 1 and is gone at height 4.
    const float fade =
        std::clamp(1.0f - std::max(height, 0.0f) / (radius * 3.0f + 1.0f), 0.0f, 1.0f);
    const float alpha = settings_->shadowStrength * fade;
    if (alpha <= 0.01f) {
        return;
    }
    // Pushed a little away from the sun, as a real shadow would fall.
    const float along = std::min(std::max(height, 0.0f) + halfY, radius * 2.0f) * 0.6f;
    // Starts as the direction towards the light and is negated again below, so the shadow moves
    // the way the light travels. Light from straight overhead has no horizontal part; normalising
    // that would divide by zero, so the shift stays near nothing.
    glm::vec2 shift(-lightDir_.x, -lightDir_.z);
    if (glm::length(shift) > 1e-4f) {
        shift = -glm::normalize(shift) * along;
    }
    const glm::vec3 at(centre.x + shift.x, ground + kBlobLift, centre.z + shift.y);
    // The full width of the quad: 2.7 for a radius of 1 on the ground, plus 0.3 for each unit of
    // height.
    const float spread = 2.0f * radius * 1.35f + std::max(height, 0.0f) * 0.3f;
    glm::mat4 m = glm::translate(glm::mat4(1.0f), at);
    m = glm::scale(m, glm::vec3(spread, 1.0f, spread));
    InstanceData& d = blobs_.emplace_back();
    static const Material kShadow{};
    Fill(d, m, glm::vec4(0.08f, 0.10f, 0.16f, alpha), kShadow, 0.0);
}

// The returned reference lasts only until another batch is added, since the vector may move its
// elements.
SceneRenderer::Batch& SceneRenderer::BatchFor(const MeshRenderer& mr, const GpuMesh& mesh,
                                              GLuint texture) {
    // Mesh key in the high half and texture in the low half, so instances that agree in both go
    // into one draw.
    const std::uint64_t key = (static_cast<std::uint64_t>(MeshKey(mr)) << 32) | texture;
    auto it = batchIndex_.find(key);
    if (it == batchIndex_.end()) {
        // The index is taken before the batch is added, so it is the new batch's place. An index
        // stays right when the vector reallocates; a pointer would not.
        it = batchIndex_.emplace(key, batches_.size()).first;
        Batch& b = batches_.emplace_back();
        b.mesh = &mesh;
        b.texture = texture;
        b.instances.reserve(kBatchReserve);
    }
    return batches_[it->second];
}

void SceneRenderer::Warm(Scene& scene) {
    // Everything the scene holds, shown or not (pooled logs and effects, a lumberjack's load,
    // regrowing crowns): their meshes, textures and batches are made now instead of when they
    // first show.
    std::size_t trails = 0;
    for (int i = 0; i < scene.rootCount(); ++i) {
        scene.GetRoot(i)->ForEachInTree([&](GameObject& go) {
            for (const auto& c : go.components()) {
                if (c->kind() == ComponentKind::MeshRenderer) {
                    const auto& mr = static_cast<const MeshRenderer&>(*c);
                    const GpuMesh& mesh = MeshFor(mr);
                    const GLuint texture = textures_.Get(mr.material.texture).id;
                    // The same test as in AddMesh: transparent meshes are drawn from their own
                    // sorted list and need no batch.
                    if (!mr.material.transparent && mr.material.color.w >= 0.999f) {
                        BatchFor(mr, mesh, texture);
                    }
                } else if (c->kind() == ComponentKind::ParticleSystem && go.layer() != uiLayer_) {
                    // Its batch, and one invisible quad in its texture and blend this frame: the
                    // GL driver prepares that drawing state now (a software driver compiles its
                    // shaders then), not when the first smoke puff plays.
                    const ParticleLook look =
                        LookFor(static_cast<const ParticleSystem&>(*c), false);
                    // One quad is enough for each pair of texture and blend. LookFor returns
                    // texture 0 for an on-demand page it was told not to load, and such a look is
                    // skipped.
                    const bool known =
                        std::any_of(primes_.begin(), primes_.end(), [&](const ParticleLook& p) {
                            return p.texture == look.texture && p.additive == look.additive;
                        });
                    if (look.texture != 0 && !known) {
                        ParticleBatchFor(look);
                        primes_.push_back(look);
                    }
                } else if (c->kind() == ComponentKind::TrailRenderer) {
                    ++trails;
                }
            }
        });
    }
    // A slot and band for every trail the scene holds.
    while (trails_.size() < trails) {
        trails_.emplace_back();
    }
    // The counts to double are known only once the first frame is collected, so Prepare calls
    // MakeHeadroom later.
    headroomPending_ = true;
}

// Must run after the lists and ribbon batches are filled and before they are cleared, as it
// doubles their current sizes.
void SceneRenderer::MakeHeadroom() {
    // Twice what the first frame of a scene shows: a world that keeps filling (logs piling up,
    // the river at its limit) stays within it.
    for (Batch& b : batches_) {
        b.instances.reserve(b.instances.size() * 2);
    }
    for (ParticleBatch& b : particleBatches_) {
        b.instances.reserve(b.instances.size() * 2);
    }
    transparent_.reserve(transparent_.size() * 2);
    blobs_.reserve(blobs_.size() * 2);
    std::size_t instances = blobs_.size() + transparent_.size();
    for (const Batch& b : batches_) {
        instances += b.instances.size();
    }
    for (const ParticleBatch& b : particleBatches_) {
        // Capacity instead of size, because systems that have not played yet hold no instances but
        // will need room.
        instances += b.instances.capacity();
    }
    upload_.reserve(instances * 2);
    // These double what BatchRibbons has just put in them. The trail bands get three extra
    // vertices per slot below, the most that joining one strip to the last can add.
    opaqueRibbons_.MakeHeadroom();
    transparentRibbons_.MakeHeadroom();
    // Trails come and go: room for every band the trail list can hold, with its joins.
    trailBands_.MakeHeadroom(trailVertices_.capacity() + 3 * trails_.capacity());
    headroomPending_ = false;
}

// Sorts one mesh into the transparent list or an opaque batch. Culling comes first, so a mesh out
// of view costs no mesh or texture lookup.
void SceneRenderer::AddMesh(const MeshRenderer& mr, const glm::mat4& world, double time) {
    const glm::mat4 model = glm::scale(world, mr.size);
    const glm::vec3 centre(model[3]);
    // Half the diagonal of the scaled box, which encloses it in any rotation. A size of (2, 1, 2)
    // without other scaling gives 0.5 * sqrt(9) = 1.5.
    const float radius = 0.5f * std::sqrt(glm::dot(glm::vec3(model[0]), glm::vec3(model[0])) +
                                          glm::dot(glm::vec3(model[1]), glm::vec3(model[1])) +
                                          glm::dot(glm::vec3(model[2]), glm::vec3(model[2])));
    if (!Visible(centre, radius)) {
        ++stats_.culled;
        return;
    }
    const Material& mat = mr.material;
    const GpuMesh& mesh = MeshFor(mr);
    const GLuint texture = textures_.Get(mat.texture).id;
    ++stats_.instances;
    if (mat.transparent || mat.color.w < 0.999f) {
        Transparent& t = transparent_.emplace_back();
        // Depth runs along the view direction and is not the distance to the camera. The list is
        // sorted by it, farthest first, before upload.
        t.depth = glm::dot(centre - cameraPosition_, cameraForward_);
        t.mesh = &mesh;
        t.texture = texture;
        Fill(t.data, model, mat.color, mat, time);
        return;
    }
    Batch& batch = BatchFor(mr, mesh, texture);
    if (!batch.ordered) {
        // Drawn in the order batches first show, so coplanar faces settle as they always did.
        batch.ordered = true;
        // An index, since later batches may move the vector. The order list is not cleared between
        // frames, so a batch keeps its place even after frames in which it is empty.
        batchOrder_.push_back(static_cast<std::size_t>(&batch - batches_.data()));
    }
    Fill(batch.instances.emplace_back(), model, mat.color, mat, time);
    // Flat shapes and unlit materials cast no shadow, and neither do models in a window, which
    // have no ground under them.
    if (!modelPass_ && mat.castShadow && mat.lit && mr.shape != PrimitiveShape::Plane &&
        mr.shape != PrimitiveShape::Quad) {
        AddBlob(model);
    }
}

// Keeps a ribbon's built vertices between frames and rebuilds them only when an input changed.
void SceneRenderer::AddRibbon(RibbonRenderer& r) {
    auto [it, created] = ribbons_.try_emplace(&r);
    Ribbon& entry = it->second;
    entry.seen = true;
    // The map is keyed by address, and a new ribbon may be given the address of a destroyed one,
    // so the owner handle is compared too. The point lists come last because comparing them costs
    // the most.
    const bool stale = created || entry.owner.get() != &r || entry.version != r.version() ||
                       entry.width != r.width || entry.clipStart != r.clipStart ||
                       entry.clipEnd != r.clipEnd || entry.uvLength != r.uvLength ||
                       entry.points != r.points;
    if (stale) {
        entry.owner = &r;
        entry.version = r.version();
        entry.width = r.width;
        entry.clipStart = r.clipStart;
        entry.clipEnd = r.clipEnd;
        entry.uvLength = r.uvLength;
        entry.points = r.points;
        BuildRibbon(r.points, r.width, r.clipStart, r.clipEnd, r.uvLength, ribbonScratch_);
        entry.vertices.clear();
        for (const RibbonVertex& v : ribbonScratch_) {
            entry.vertices.push_back({v.position, v.normal, {v.u, v.v}});
        }
    }
    // BatchRibbons and Signature look each of these up in ribbons_, so an entry must exist for
    // every pointer stored here.
    ribbonOrder_.push_back(&r);
}

// Fills the per-frame lists and draws nothing. The camera, frustum, light and interface layer must
// be set before, since the Add methods read them.
void SceneRenderer::Collect(Scene& scene, double time) {
    // The scene's live lists hold exactly the enabled renderers on active objects.
    for (Component* c : scene.ComponentsOfKind(ComponentKind::MeshRenderer)) {
        // Models on the interface layer are drawn inside their windows (RenderModels).
        if (!c->destroyPending() && c->gameObject().layer() != uiLayer_) {
            AddMesh(static_cast<const MeshRenderer&>(*c),
                    c->gameObject().transform().localToWorldMatrix(), time);
        }
    }
    for (Component* c : scene.ComponentsOfKind(ComponentKind::RibbonRenderer)) {
        if (!c->destroyPending()) {
            AddRibbon(static_cast<RibbonRenderer&>(*c));
        }
    }
    for (Component* c : scene.ComponentsOfKind(ComponentKind::ParticleSystem)) {
        // Bursts on the interface layer (a HUD button's coins) are drawn inside their windows.
        if (!c->destroyPending() && c->gameObject().layer() != uiLayer_) {
            AddParticles(static_cast<const ParticleSystem&>(*c));
        }
    }
    for (Component* c : scene.ComponentsOfKind(ComponentKind::TrailRenderer)) {
        if (!c->destroyPending()) {
            AddTrail(static_cast<const TrailRenderer&>(*c));
        }
    }
}

// With load false, a sprite on an on-demand page yields an empty look with texture 0; Warm uses
// that to leave such pages unloaded.
SceneRenderer::ParticleLook SceneRenderer::LookFor(const ParticleSystem& system, bool load) {
    // A particle texture names a sprite of an atlas ("Atlas/UI/glow") or a whole image.
    ParticleLook look;
    const std::string_view path = system.texture;
    const auto slash = path.rfind('/');
    const SpriteInfo* sprite = nullptr;
    // 6 is the length of "Atlas/". In "Atlas/UI/glow" the last slash is at 8, giving atlas "UI"
    // and sprite "glow". In "Atlas/glow" it is at 5, so the path is taken as a whole image.
    if (path.starts_with("Atlas/") && slash != std::string_view::npos && slash > 6) {
        sprite =
            SpriteAtlasLibrary::Instance().Find(path.substr(6, slash - 6), path.substr(slash + 1));
    }
    if (sprite != nullptr) {
        if (sprite->onDemand && !load) {
            return look;  // a page loaded only when something draws from it
        }
        look.texture =
            (sprite->onDemand ? textures_.GetOnDemand(sprite->image) : textures_.Get(sprite->image))
                .id;
        // At least 1, so that an atlas without a size does not divide by zero.
        const glm::vec2 atlas(static_cast<float>(std::max(sprite->atlasWidth, 1)),
                              static_cast<float>(std::max(sprite->atlasHeight, 1)));
        // Image rows run top down; the quad's v runs bottom up.
        look.uvOffset =
            glm::vec2(static_cast<float>(sprite->x), static_cast<float>(sprite->y + sprite->h)) /
            atlas;
        // The negative height flips v. For a sprite at y 64, 32 high, in an atlas 256 high, the
        // offset is 96 / 256 = 0.375 and the scale -0.125, so v runs from 0.375 at the bottom edge
        // to 0.25 at the top.
        look.uvScale =
            glm::vec2(static_cast<float>(sprite->w), -static_cast<float>(sprite->h)) / atlas;
    } else {
        // Also reached by an atlas path whose sprite was not found.
        look.texture = textures_.Get(path).id;
    }
    look.additive = system.blendMode == ParticleBlendMode::Additive;
    return look;
}

// Additive and normal particles need different blend states, so one texture can have two batches.
// The reference lasts until the next batch is added.
SceneRenderer::ParticleBatch& SceneRenderer::ParticleBatchFor(const ParticleLook& look) {
    for (ParticleBatch& b : particleBatches_) {
        if (b.texture == look.texture && b.additive == look.additive) {
            return b;
        }
    }
    ParticleBatch& batch = particleBatches_.emplace_back();
    batch.texture = look.texture;
    batch.additive = look.additive;
    batch.instances.reserve(kParticleBatchReserve);
    return batch;
}

void SceneRenderer::AddParticles(const ParticleSystem& system) {
    const auto vertices = system.vertices();
    // Leaves before LookFor, so an on-demand texture is loaded only once there are particles to
    // draw.
    if (vertices.empty()) {
        return;
    }
    const ParticleLook look = LookFor(system, true);
    const glm::vec2 uvOffset = look.uvOffset;
    const glm::vec2 uvScale = look.uvScale;
    // The pointer stays good through the loop below because nothing in it adds a particle batch.
    ParticleBatch* batch = &ParticleBatchFor(look);
    if (!batch->ordered) {
        batch->ordered = true;
        particleOrder_.push_back(static_cast<std::size_t>(batch - particleBatches_.data()));
    }
    static const Material kUnlit = [] {
        Material m;
        m.lit = false;
        return m;
    }();
    for (const ParticleVertex& v : vertices) {
        // The size serves as radius: half the diagonal of a square is about 0.71 of its side, so a
        // turned quad still fits in the sphere.
        if (v.size <= 0.0f || v.color.w <= 0.0f || !Visible(v.position, v.size)) {
            continue;
        }
        const float angle = glm::radians(v.rotation);
        // Filled column by column: at 90 degrees the first column is (0, 1, 0), so the quad's x
        // axis turns onto its y axis.
        const glm::mat3 spin(std::cos(angle), std::sin(angle), 0.0f, -std::sin(angle),
                             std::cos(angle), 0.0f, 0.0f, 0.0f, 1.0f);
        // Read from the right: scale, spin in the quad's own plane, then turn to face the camera.
        // The position is set afterwards so that none of these affect it.
        glm::mat4 model(billboard_ * spin * v.size);
        model[3] = glm::vec4(v.position, 1.0f);
        InstanceData& d = batch->instances.emplace_back();
        Fill(d, model, v.color, kUnlit, 0.0);
        // Must follow Fill, which has just written the plain material's texture offset and scale
        // here.
        d.params[0] = uvOffset.x;
        d.params[1] = uvOffset.y;
        d.uvScale[0] = uvScale.x;
        d.uvScale[1] = uvScale.y;
        ++stats_.instances;
    }
}

// Rebuilds the trail's band each frame, two vertices per point, because the band turns with the
// camera.
void SceneRenderer::AddTrail(const TrailRenderer& trail) {
    const auto points = trail.vertices();
    if (points.size() < 2) {
        return;
    }
    // Trails come and go with thrown logs and moving vehicles: their slots (and band meshes) are
    // kept and handed to the next trail, so a new trail allocates nothing once warm.
    Trail* entry = nullptr;
    Trail* spare = nullptr;
    for (Trail& t : trails_) {
        // Both are checked because a new trail may have the address of one that is gone; the
        // handle tells them apart.
        if (t.key == &trail && t.owner.get() == &trail) {
            entry = &t;
            break;
        }
        // Notes the first free slot but keeps searching, since the trail's own slot may come
        // later.
        if (spare == nullptr && t.key == nullptr) {
            spare = &t;
        }
    }
    if (entry == nullptr) {
        entry = spare != nullptr ? spare : &trails_.emplace_back();
        entry->key = &trail;
        entry->owner = const_cast<TrailRenderer*>(&trail);
    }
    entry->seen = true;
    // Signature reads this count to tell that a trail is on screen.
    ++trailsSeen_;
    // One colour per draw: the band takes the colour of its middle point.
    entry->color = points[points.size() / 2].color;
    // A place in the shared list and not a pointer, as later trails may make the list reallocate.
    entry->first = trailVertices_.size();
    const float last = static_cast<float>(points.size() - 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec3 p = points[i].position;
        // At either end the point stands in for its missing neighbour, so the tangent comes from
        // one segment only.
        const glm::vec3 ahead = i + 1 < points.size() ? points[i + 1].position : p;
        const glm::vec3 behind = i > 0 ? points[i - 1].position : p;
        glm::vec3 tangent = ahead - behind;
        glm::vec3 toCamera = cameraPosition_ - p;
        glm::vec3 side = glm::cross(tangent, toCamera);
        // The cross product vanishes when the trail runs straight at the camera or neighbouring
        // points coincide. Normalising it would give NaN, so up is used instead.
        if (glm::dot(side, side) < 1e-12f) {
            side = glm::vec3(0, 1, 0);
        }
        side = glm::normalize(side) * (0.5f * points[i].width);
        const glm::vec3 normal =
            glm::dot(toCamera, toCamera) > 0 ? glm::normalize(toCamera) : glm::vec3(0, 1, 0);
        // Runs from 0 to 1 along the band: five points give steps of 0.25. The early return for
        // short trails keeps the divisor at 1 or more.
        const float u = static_cast<float>(i) / last;
        trailVertices_.push_back({p - side, normal, {u, 0.0f}});
        trailVertices_.push_back({p + side, normal, {u, 1.0f}});
    }
    entry->count = trailVertices_.size() - entry->first;
}

void SceneRenderer::BatchTrails() {
    static const Material kUnlit = [] {
        Material m;
        m.lit = false;
        return m;
    }();
    trailBands_.Clear();
    const GLuint white = textures_.Get("").id;
    for (const Trail& t : trails_) {
        // A slot not seen this frame still has its old range, which no longer fits the vertex
        // list.
        if (t.key == nullptr || !t.seen || !t.owner) {
            continue;
        }
        InstanceData d;
        // Identity, because the band's vertices are already in world space. The colour travels
        // with the vertices and the texture is shared, so all bands form one run and one draw.
        Fill(d, glm::mat4(1.0f), t.color, kUnlit, 0.0);
        trailBands_.Add(std::span<const MeshVertex>(trailVertices_).subspan(t.first, t.count), d,
                        white);
    }
}

// Frees slots only here, after BatchTrails has read them. A null key is what AddTrail looks for
// when it needs a spare slot.
void SceneRenderer::DrawTrails() {
    for (Trail& t : trails_) {
        if (t.key != nullptr && (!t.seen || !t.owner)) {
            t.key = nullptr;  // gone or not drawn this frame: the slot waits for the next trail
            t.owner.reset();
        }
    }
    DrawRibbons(trailBands_);
}

// Batches go in the order they first appeared, without sorting by depth. Depth writes must already
// be off, or nearer quads would cut holes in those drawn later.
void SceneRenderer::DrawParticles() {
    glDisable(GL_CULL_FACE);  // a billboard may be wound either way round
    for (const std::size_t index : particleOrder_) {
        const ParticleBatch& b = particleBatches_[index];
        if (b.instances.empty()) {
            continue;
        }
        if (b.additive) {
            // Adds colour weighted by source alpha and leaves the framebuffer's alpha as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        } else {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
        }
        glBindTexture(GL_TEXTURE_2D, b.texture);
        particleQuad_->Bind(instanceBuffer_, b.first);
        particleQuad_->DrawInstanced(static_cast<int>(b.instances.size()));
        ++stats_.drawCalls;
    }
    // Restores normal blending, which the batch drawn last may have changed. Culling stays off,
    // and in Draw the trails that follow are drawn that way too.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SceneRenderer::DrawPrimes() {
    // In the state DrawParticles leaves, with each effect's texture and blend; the quad has every
    // corner on one point, so nothing reaches the picture.
    for (const ParticleLook& look : primes_) {
        if (look.additive) {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        } else {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
        }
        glBindTexture(GL_TEXTURE_2D, look.texture);
        // Upload sets this place only when there are primes, so it has to have run with the same
        // list.
        particleQuad_->Bind(instanceBuffer_, primeFirst_);
        particleQuad_->DrawInstanced(1);
        ++stats_.drawCalls;
    }
    // Each look is drawn once. If a prepared frame is not drawn, the list simply waits for the
    // next Draw.
    primes_.clear();
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Packs the lists into one array in a fixed order. With batches of 3 and 2 instances and 4
// shadows, the shadows start at 5 and the transparent meshes at 9. DrawTransparent computes that
// start itself, so the shadows and transparent meshes must stay next to each other.
void SceneRenderer::Upload() {
    upload_.clear();
    for (Batch& b : batches_) {
        b.first = upload_.size();
        upload_.insert(upload_.end(), b.instances.begin(), b.instances.end());
    }
    blobFirst_ = upload_.size();
    upload_.insert(upload_.end(), blobs_.begin(), blobs_.end());
    for (const Transparent& t : transparent_) {
        upload_.push_back(t.data);
    }
    for (ParticleBatch& b : particleBatches_) {
        b.first = upload_.size();
        upload_.insert(upload_.end(), b.instances.begin(), b.instances.end());
    }
    if (!primes_.empty()) {
        primeFirst_ = upload_.size();
        InstanceData& d = upload_.emplace_back();
        // Zero columns with a last element of 1 send every corner to the origin, and the colour is
        // zero as well.
        std::memset(&d, 0, sizeof d);
        d.model[15] = 1.0f;
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t bytes = upload_.size() * sizeof(InstanceData);
    if (upload_.size() > instanceCapacity_) {
        // Counted in instances: 100 get room for 256, and 300 get room for 450. The new storage
        // starts without contents, and the call below fills it.
        instanceCapacity_ = std::max<std::size_t>(upload_.size() * 3 / 2, 256);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(InstanceData)), nullptr,
                     GL_STREAM_DRAW);
    }
    if (bytes > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), upload_.data());
    }
}

// Uniforms belong to a program, so each program needs its own call. It also leaves the program
// active, which the draws after it rely on.
void SceneRenderer::SetFrameUniforms(const GlProgram& p, const RenderCamera& camera) {
    glUseProgram(p.id());
    const glm::mat4 viewProj = camera.projection * camera.view;
    glUniformMatrix4fv(p.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(p.Uniform("uCameraPos"), 1, glm::value_ptr(cameraPosition_));
    glUniform3fv(p.Uniform("uLightDir"), 1, glm::value_ptr(lightDir_));
    glUniform3fv(p.Uniform("uLightColor"), 1, glm::value_ptr(lightColor_));
    const float ambient = settings_->ambientIntensity;
    const glm::vec3 sky = Rgb(settings_->ambientSky) * ambient;
    const glm::vec3 ground = Rgb(settings_->ambientGround) * ambient;
    glUniform3fv(p.Uniform("uAmbientSky"), 1, glm::value_ptr(sky));
    glUniform3fv(p.Uniform("uAmbientGround"), 1, glm::value_ptr(ground));
    const glm::vec3 fog = Rgb(settings_->fogColor);
    glUniform3fv(p.Uniform("uFogColor"), 1, glm::value_ptr(fog));
    glUniform2f(p.Uniform("uFogRange"), settings_->fogStart, settings_->fogEnd);
    glUniform1i(p.Uniform("uTexture"), 0);
}

void SceneRenderer::DrawOpaque() {
    for (const std::size_t index : batchOrder_) {
        const Batch& b = batches_[index];
        // Batches outlive the frames they were filled in, so some may have nothing to draw.
        if (b.instances.empty()) {
            continue;
        }
        glBindTexture(GL_TEXTURE_2D, b.texture);
        b.mesh->Bind(instanceBuffer_, b.first);
        b.mesh->DrawInstanced(static_cast<int>(b.instances.size()));
        ++stats_.drawCalls;
    }
}

// Must run before Prepare drops unseen ribbons, and after every AddRibbon, since at() throws for a
// ribbon without an entry. Transparent ribbons keep their collected order; they are not sorted by
// depth.
void SceneRenderer::BatchRibbons() {
    opaqueRibbons_.Clear();
    transparentRibbons_.Clear();
    for (const RibbonRenderer* r : ribbonOrder_) {
        const Material& mat = r->material;
        InstanceData d;
        Fill(d, r->gameObject().transform().localToWorldMatrix(), mat.color, mat, time_);
        RibbonBatch& batch =
            mat.transparent || mat.color.w < 0.999f ? transparentRibbons_ : opaqueRibbons_;
        batch.Add(ribbons_.at(r).vertices, d, textures_.Get(mat.texture).id);
    }
}

void SceneRenderer::DrawRibbons(const RibbonBatch& batch) {
    if (batch.runs().empty()) {
        return;
    }
    // One bind serves all runs, because each vertex carries its own transform and material.
    batch.Bind();
    for (const RibbonBatch::Run& run : batch.runs()) {
        glBindTexture(GL_TEXTURE_2D, run.texture);
        RibbonBatch::Draw(run);
        ++stats_.drawCalls;
    }
}

void SceneRenderer::DrawBlobs() {
    if (blobs_.empty() || !blob_.valid()) {
        return;
    }
    if (!destinationAlpha_) {
        // No alpha in the framebuffer: blend each shadow directly (overlaps darken more).
        blobQuad_->Bind(instanceBuffer_, blobFirst_);
        blobQuad_->DrawInstanced(static_cast<int>(blobs_.size()));
        ++stats_.drawCalls;
        return;
    }
    // Overlapping shadows (a pile of logs) must not stack up into a black stain: collect the
    // strongest shadow per pixel in destination alpha, then darken the picture once by it.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    // Clearing obeys the colour mask, so only alpha is reset and the picture stays.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // Overlapping shadows of 0.3 and 0.4 leave 0.4; ordinary blending would have left 0.58. The
    // depth test is still on, so ground hidden behind an object collects nothing.
    glBlendEquation(GL_MAX);
    blobQuad_->Bind(instanceBuffer_, blobFirst_);
    blobQuad_->DrawInstanced(static_cast<int>(blobs_.size()));
    glBlendEquation(GL_FUNC_ADD);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    // The triangle covering the screen must reach every pixel, whatever depth is there.
    glDisable(GL_DEPTH_TEST);
    glUseProgram(flat_.id());
    glUniform4f(flat_.Uniform("uColor"), 0.08f, 0.10f, 0.16f, 1.0f);
    // Mixes the shadow colour in by the collected alpha: 0.4 keeps 60 percent of the picture, and
    // 0 leaves the pixel alone.
    glBlendFunc(GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Puts alpha back to 1 everywhere, so the collected shadow values do not remain in the
    // finished frame.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    // Blend, mask and depth test are restored here, but the flat program stays active, so the
    // caller has to select its own again.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    stats_.drawCalls += 2;
}

void SceneRenderer::DrawTransparent() {
    // Runs of the same mesh and texture next to each other in the sorted order share a draw.
    std::size_t i = 0;
    const std::size_t base = blobFirst_ + blobs_.size();
    while (i < transparent_.size()) {
        // Only neighbours merge: A, A, B, A becomes three draws. Pulling the last A forward would
        // break the order from back to front.
        std::size_t j = i + 1;
        while (j < transparent_.size() && transparent_[j].mesh == transparent_[i].mesh &&
               transparent_[j].texture == transparent_[i].texture) {
            ++j;
        }
        glBindTexture(GL_TEXTURE_2D, transparent_[i].texture);
        transparent_[i].mesh->Bind(instanceBuffer_, base + i);
        transparent_[i].mesh->DrawInstanced(static_cast<int>(j - i));
        ++stats_.drawCalls;
        i = j;
    }
}

// Empties the lists but keeps the batches, their draw order and their capacity. Trail vertices are
// not touched; Prepare clears those.
void SceneRenderer::ResetLists() {
    for (Batch& b : batches_) {
        b.instances.clear();
    }
    transparent_.clear();
    blobs_.clear();
    for (ParticleBatch& b : particleBatches_) {
        b.instances.clear();
    }
    ribbonOrder_.clear();
}

void SceneRenderer::SetCamera(const RenderCamera& camera) {
    const glm::mat4 viewProj = camera.projection * camera.view;
    for (int i = 0; i < 3; ++i) {
        // GLM indexes by column first, so this gathers the matrix's last row, the one that yields
        // w.
        const glm::vec4 row(viewProj[0][3], viewProj[1][3], viewProj[2][3], viewProj[3][3]);
        const glm::vec4 axis(viewProj[0][i], viewProj[1][i], viewProj[2][i], viewProj[3][i]);
        for (int s = 0; s < 2; ++s) {
            // A point is inside when -w <= x <= w, and likewise for y and z, so adding and
            // subtracting the rows gives left and right, bottom and top, near and far.
            glm::vec4 plane = s == 0 ? row + axis : row - axis;
            // Unit normals make the plane test a distance in world units, which Visible compares
            // with a radius.
            plane /= glm::length(glm::vec3(plane));
            frustum_[static_cast<std::size_t>(i * 2 + s)] = plane;
        }
    }
    cameraPosition_ = camera.position;
    const glm::mat4 camToWorld = glm::inverse(camera.view);
    // The third column is +z, the direction a left-handed camera looks in.
    cameraForward_ = glm::normalize(glm::vec3(camToWorld[2]));
    // The camera's axes without scale; AddParticles uses them to turn quads to face the view.
    billboard_ = glm::mat3(glm::normalize(glm::vec3(camToWorld[0])),
                           glm::normalize(glm::vec3(camToWorld[1])), cameraForward_);
}

// Leaves settings_ non-null, pointing at the scene's component or at the defaults. Draw reads
// through it later, so the component must still exist then.
void SceneRenderer::FindLight(Scene& scene) {
    settings_ = scene.FirstOfKind<RenderSettings>(ComponentKind::RenderSettings);
    if (settings_ == nullptr) {
        settings_ = &defaults_;
    }
    light_ = scene.FirstOfKind<Light>(ComponentKind::Light);
    if (light_ != nullptr) {
        lightDir_ = glm::normalize(light_->transform().forward());
        lightColor_ = Rgb(light_->color) * light_->intensity;
    } else {
        lightDir_ = glm::normalize(glm::vec3(0.4f, -1.0f, 0.3f));
        lightColor_ = glm::vec3(0.9f);
    }
}

// Runs after the world was drawn: the lists it fills are refilled by the next Prepare. The
// particle systems among the models (a burst over a button) draw over them, as in the world.
void SceneRenderer::RenderModels(Scene& scene, std::span<GameObject* const> roots,
                                 const RenderCamera& camera, glm::ivec2 viewport) {
    if (!world_.valid() || roots.empty()) {
        return;
    }
    // Throws away the world's lists, and the Upload below overwrites its instance data, so the
    // world must be drawn by now.
    ResetLists();
    SetCamera(camera);
    FindLight(scene);
    modelPass_ = true;
    for (GameObject* root : roots) {
        root->ForEachInTree(
            [&](GameObject& go) {
                for (const auto& c : go.components()) {
                    // The walk meets disabled components too, unlike the live lists Collect reads,
                    // so they are skipped here.
                    if (!c->enabled() || c->destroyPending()) {
                        continue;
                    }
                    if (c->kind() == ComponentKind::MeshRenderer) {
                        AddMesh(static_cast<const MeshRenderer&>(*c),
                                go.transform().localToWorldMatrix(), time_);
                    } else if (c->kind() == ComponentKind::ParticleSystem) {
                        AddParticles(static_cast<const ParticleSystem&>(*c));
                    }
                }
            },
            false);
    }
    modelPass_ = false;
    // Farthest first, so nearer surfaces blend over those behind them. It has to precede Upload,
    // which fixes the order in the buffer.
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Transparent& a, const Transparent& b) { return a.depth > b.depth; });
    Upload();
    glViewport(0, 0, viewport.x, viewport.y);
    // Clearing depth needs depth writes on. Colour is not cleared, so the models appear over what
    // is already drawn.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glActiveTexture(GL_TEXTURE0);
    SetFrameUniforms(world_, camera);
    // Must follow SetFrameUniforms, which sets the scene's own range.
    glUniform2f(world_.Uniform("uFogRange"), 1e8f, 1e9f);  // no haze inside a window
    DrawOpaque();
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawTransparent();
    DrawParticles();
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void SceneRenderer::Render(Scene& scene, const RenderCamera& camera, glm::ivec2 viewport,
                           double time) {
    // The hash is ignored here, so this draws every time; calling Prepare and Draw separately
    // allows an unchanged frame to be skipped.
    Prepare(scene, camera, viewport, time);
    Draw(camera, viewport);
}

// Hashes the inputs of the picture so that two frames can be compared without drawing. Anything
// new that changes the image must be added here, or a changed frame could pass for an unchanged
// one.
std::uint64_t SceneRenderer::Signature(const RenderCamera& camera, glm::ivec2 viewport) const {
    FrameSignature sig;
    sig.Add(viewport);
    sig.Add(camera.projection);
    sig.Add(camera.view);
    sig.Add(lightDir_);
    sig.Add(lightColor_);
    const RenderSettings& r = *settings_;
    for (const glm::vec4& c : {r.clearColor, r.ambientSky, r.ambientGround, r.fogColor}) {
        sig.Add(c);
    }
    for (const float f :
         {r.ambientIntensity, r.fogStart, r.fogEnd, r.groundHeight, r.shadowStrength}) {
        sig.Add(f);
    }
    for (const Batch& b : batches_) {
        // The address stands for the geometry, since meshes are shared by key and not rebuilt.
        sig.Add(b.mesh);
        sig.Add(b.texture);
        sig.AddSpan(std::span<const InstanceData>(b.instances));
    }
    sig.AddSpan(std::span<const InstanceData>(blobs_));
    for (const Transparent& t : transparent_) {
        sig.Add(t.mesh);
        sig.Add(t.texture);
        sig.Add(t.data);
    }
    for (const ParticleBatch& b : particleBatches_) {
        sig.Add(b.texture);
        sig.Add(b.additive);
        sig.AddSpan(std::span<const InstanceData>(b.instances));
    }
    // Ribbons are drawn from their live transform, material and the scroll time.
    for (const RibbonRenderer* ribbon : ribbonOrder_) {
        const Ribbon& entry = ribbons_.at(ribbon);
        InstanceData d;
        Fill(d, ribbon->gameObject().transform().localToWorldMatrix(), ribbon->material.color,
             ribbon->material, time_);
        sig.Add(ribbon);
        sig.Add(entry.version);
        sig.Add(d);
        sig.Add(textures_.Get(ribbon->material.texture).id);
    }
    // Trails are rebuilt every frame from points that move: a frame with one is never still.
    sig.Add(trailsSeen_);
    if (trailsSeen_ > 0) {
        sig.Add(time_);
    }
    return sig.value();
}

std::uint64_t SceneRenderer::Prepare(Scene& scene, const RenderCamera& camera, glm::ivec2 viewport,
                                     double time) {
    const auto start = std::chrono::steady_clock::now();
    stats_ = {};
    time_ = time;
    // Looked up before Warm and Collect, which both compare layers with it.
    uiLayer_ = Layers::NameToLayer("UI");
    ResetLists();
    // Everything starts as unseen, and the Add methods mark what they meet. Ribbons still unmarked
    // are erased below; unmarked trails give up their slots in DrawTrails.
    for (auto& [ptr, entry] : ribbons_) {
        entry.seen = false;
    }
    for (Trail& t : trails_) {
        t.seen = false;
    }
    trailsSeen_ = 0;
    trailVertices_.clear();
    // Camera and light come before Collect: culling needs the frustum, trails the camera position,
    // and shadows the light and ground height.
    SetCamera(camera);
    FindLight(scene);
    // Runs once each time a different scene is given, recognised by its address.
    if (warmed_ != &scene) {
        warmed_ = &scene;
        Warm(scene);
    }

    Collect(scene, time);
    BatchRibbons();
    BatchTrails();
    // Placed after both batching steps so that their vertex counts are known, and before the
    // frame's lists are cleared again.
    if (headroomPending_) {
        MakeHeadroom();
    }
    // Done before Signature, so the hash sees the order in which things will be drawn.
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Transparent& a, const Transparent& b) { return a.depth > b.depth; });
    for (auto it = ribbons_.begin(); it != ribbons_.end();) {
        it = it->second.seen ? std::next(it) : ribbons_.erase(it);
    }
    const std::uint64_t signature = Signature(camera, viewport);
    stats_.prepareMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return signature;
}

// Draws what the last Prepare left in the lists, so it needs the same camera and no RenderModels
// call in between.
void SceneRenderer::Draw(const RenderCamera& camera, glm::ivec2 viewport) {
    Upload();
    opaqueRibbons_.Upload();
    transparentRibbons_.Upload();
    trailBands_.Upload();
    glViewport(0, 0, viewport.x, viewport.y);
    const glm::vec4 clear = settings_->clearColor;
    glClearColor(clear.x, clear.y, clear.z, 1.0f);
    // A clear skips depth while depth writes are off, so they are switched on first.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Without a working world program the frame is still cleared to the background colour.
    if (!world_.valid()) {
        return;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Meshes wind so that cross(b - a, c - a) points out; in our left-handed world that reads
    // clockwise on screen.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glActiveTexture(GL_TEXTURE0);
    SetFrameUniforms(world_, camera);
    DrawOpaque();
    // Ribbons can be seen from either side, so neither is culled.
    glDisable(GL_CULL_FACE);
    DrawRibbons(opaqueRibbons_);

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // From here on surfaces are tested against the opaque depth but do not write their own, so
    // they can blend over one another.
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the shadows towards the camera, so they win the depth test against the
    // ground they lie on.
    glPolygonOffset(-2.0f, -4.0f);
    SetFrameUniforms(blob_, camera);
    DrawBlobs();
    glDisable(GL_POLYGON_OFFSET_FILL);

    // Selects the world program again after the shadow programs; the values set before are still
    // stored in it.
    SetFrameUniforms(world_, camera);
    DrawRibbons(transparentRibbons_);
    glEnable(GL_CULL_FACE);
    DrawTransparent();
    DrawParticles();
    DrawPrimes();
    DrawTrails();
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace tf::platform
