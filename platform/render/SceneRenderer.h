#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderSettings.h"
#include "engine/render/RibbonRenderer.h"
#include "engine/scene/Handle.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GpuMesh.h"
#include "platform/render/RenderCamera.h"
#include "platform/render/RibbonBatch.h"
#include "platform/render/TextureCache.h"

namespace tf {
class ParticleSystem;
class TrailRenderer;
class GameObject;
class MeshRenderer;
class Light;
class Scene;
}  // namespace tf

namespace tf::platform {

struct RenderStats {
    int drawCalls = 0;
    int instances = 0;
    int culled = 0;
    double prepareMs = 0.0;  // scene walk, culling, batching, sorting (our own CPU work)
};

// Draws the 3D world of a scene: every active mesh and ribbon renderer, lit by the scene's
// light and ambient, with soft round shadows on the ground under objects. Opaque primitives
// are instanced, one draw per (mesh, texture); transparent ones are drawn back to front.
// Working buffers keep their capacity, so a warm frame allocates nothing.
class SceneRenderer {
  public:
    explicit SceneRenderer(TextureCache& textures);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the viewport with the scene's background and draws the world. `time` scrolls
    // textures (seconds of game time). The same as Prepare, then Draw.
    void Render(Scene& scene, const RenderCamera& camera, glm::ivec2 viewport, double time);
    // Walks the scene and collects the frame without drawing it; returns the frame's
    // fingerprint (FrameSignature): equal fingerprints draw equal pictures.
    std::uint64_t Prepare(Scene& scene, const RenderCamera& camera, glm::ivec2 viewport,
                          double time);
    // Draws what the last Prepare collected.
    void Draw(const RenderCamera& camera, glm::ivec2 viewport);
    const RenderStats& stats() const { return stats_; }

    // Draws the 3D objects under `roots` (models shown inside windows, on the layer "UI") through
    // `camera` over what is drawn already: depth cleared, lit by the scene's light, without fog
    // or ground shadows. Render leaves objects of that layer out of the world.
    void RenderModels(Scene& scene, std::span<GameObject* const> roots, const RenderCamera& camera,
                      glm::ivec2 viewport);

  private:
    struct Batch {
        const GpuMesh* mesh = nullptr;
        GLuint texture = 0;
        std::size_t first = 0;  // in the upload buffer
        std::vector<InstanceData> instances;
        bool ordered = false;  // in batchOrder_: it has shown
    };
    struct Transparent {
        float depth;
        const GpuMesh* mesh;
        GLuint texture;
        InstanceData data;
    };
    struct Ribbon {
        Handle<RibbonRenderer> owner;
        std::vector<MeshVertex> vertices;  // the band as a triangle strip, in local units
        std::vector<glm::vec3> points;
        float width = 0, clipStart = 0, clipEnd = 0, uvLength = 0;
        unsigned version = 0;
        bool seen = false;
    };

    // Camera-facing quads of one texture and blend mode, drawn after the transparent meshes.
    struct ParticleBatch {
        GLuint texture = 0;
        bool additive = false;
        std::size_t first = 0;  // in the upload buffer
        std::vector<InstanceData> instances;
        bool ordered = false;  // in particleOrder_: it has shown
    };

    void Collect(Scene& scene, double time);
    void ResetLists();
    void SetCamera(const RenderCamera& camera);
    void FindLight(Scene& scene);
    struct ParticleLook {
        GLuint texture = 0;  // 0: not loaded (a page loaded on demand, when asked not to load)
        bool additive = false;
        glm::vec2 uvOffset{0.0f};
        glm::vec2 uvScale{1.0f};
    };
    ParticleLook LookFor(const ParticleSystem& system, bool load);
    ParticleBatch& ParticleBatchFor(const ParticleLook& look);
    void AddParticles(const ParticleSystem& system);
    void DrawParticles();
    void DrawPrimes();
    // Trails: a camera-facing band through each trail's points, rebuilt every frame.
    struct Trail {
        const TrailRenderer* key = nullptr;  // null: a free slot, handed to the next trail
        Handle<TrailRenderer> owner;
        std::size_t first = 0;  // its band in trailVertices_
        std::size_t count = 0;
        glm::vec4 color{1.0f};
        bool seen = false;
    };
    void AddTrail(const TrailRenderer& trail);
    // The bands of this frame's trails in slot order: one strip, drawn by DrawTrails.
    void BatchTrails();
    void DrawTrails();
    // Makes the meshes, textures and batches of every renderer in the scene, shown or not, the
    // first time the scene is drawn.
    void Warm(Scene& scene);
    // Room in the working lists for twice what the first frame after Warm collected.
    void MakeHeadroom();
    void AddMesh(const MeshRenderer& mesh, const glm::mat4& world, double time);
    void AddBlob(const glm::mat4& model);
    void AddRibbon(RibbonRenderer& ribbon);
    const GpuMesh& MeshFor(const MeshRenderer& mesh);
    // The opaque batch of this mesh and texture, made on first sight with room for a few.
    Batch& BatchFor(const MeshRenderer& mesh, const GpuMesh& gpu, GLuint texture);
    static constexpr std::size_t kBatchReserve = 32;
    static constexpr std::size_t kParticleBatchReserve = 256;
    void Upload();
    void SetFrameUniforms(const GlProgram& program, const RenderCamera& camera);
    void DrawOpaque();
    // Fills the ribbon strips, opaque and transparent, in the order ribbons were enabled.
    void BatchRibbons();
    void DrawRibbons(const RibbonBatch& batch);
    void DrawBlobs();
    void DrawTransparent();
    bool Visible(const glm::vec3& centre, float radius) const;
    std::uint64_t Signature(const RenderCamera& camera, glm::ivec2 viewport) const;

    TextureCache& textures_;
    GlProgram world_;
    GlProgram blob_;
    GlProgram flat_;
    GLuint emptyVao_ = 0;
    bool destinationAlpha_ = false;
    GLuint instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
    std::unique_ptr<GpuMesh> blobQuad_;
    std::unique_ptr<GpuMesh> particleQuad_;
    std::vector<ParticleBatch> particleBatches_;
    std::vector<std::size_t> particleOrder_;  // batches in the order they first showed
    std::vector<ParticleLook> primes_;        // effects whose drawing state the next Draw prepares
    std::size_t primeFirst_ = 0;              // the invisible quad, in the upload buffer
    std::vector<Trail> trails_;
    int trailsSeen_ = 0;         // trails collected since the last draw
    glm::mat3 billboard_{1.0f};  // the camera's rotation: quads face the viewer
    std::unordered_map<std::uint32_t, std::unique_ptr<GpuMesh>> meshes_;
    std::vector<Batch> batches_;
    std::vector<std::size_t> batchOrder_;  // batches in the order they first showed
    std::unordered_map<std::uint64_t, std::size_t> batchIndex_;
    std::vector<Transparent> transparent_;
    std::vector<InstanceData> blobs_;
    std::size_t blobFirst_ = 0;
    std::vector<InstanceData> upload_;
    std::unordered_map<const RibbonRenderer*, Ribbon> ribbons_;
    std::vector<RibbonVertex> ribbonScratch_;
    std::vector<const RibbonRenderer*> ribbonOrder_;
    RibbonBatch opaqueRibbons_;
    RibbonBatch transparentRibbons_;
    std::vector<MeshVertex> trailVertices_;  // every trail's band this frame
    RibbonBatch trailBands_;

    // Per frame.
    std::array<glm::vec4, 6> frustum_{};
    glm::vec3 cameraPosition_{0.0f};
    glm::vec3 cameraForward_{0.0f, 0.0f, 1.0f};
    glm::vec3 lightDir_{0.0f, -1.0f, 0.0f};
    glm::vec3 lightColor_{1.0f};
    const RenderSettings* settings_ = nullptr;
    const Light* light_ = nullptr;
    RenderSettings defaults_;
    RenderStats stats_;
    double time_ = 0.0;
    int uiLayer_ = -1;
    bool modelPass_ = false;
    const Scene* warmed_ = nullptr;  // the scene whose meshes were all made ahead
    bool headroomPending_ = false;
};

}  // namespace tf::platform
