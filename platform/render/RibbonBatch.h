#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/PrimitiveMesh.h"
#include "platform/render/GpuMesh.h"

namespace tf::platform {

// Ribbons drawn one after another with one texture, as one triangle strip: every vertex carries
// its own ribbon's transform and material (the world shader's instance attributes, read per
// vertex), and degenerate triangles join the strips. The picture is the one separate draws give:
// a draw rasterises its triangles in order, and each strip keeps its triangles' vertex order.
class RibbonBatch {
  public:
    struct Vertex {
        MeshVertex vertex;
        InstanceData instance;
    };
    // One draw: a range of the strip.
    struct Run {
        GLuint texture = 0;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    RibbonBatch();
    ~RibbonBatch();
    RibbonBatch(const RibbonBatch&) = delete;
    RibbonBatch& operator=(const RibbonBatch&) = delete;

    void Clear();
    // Starts a new draw with `texture`, or goes on with the last one when it has the same.
    void Add(std::span<const MeshVertex> strip, const InstanceData& look, GLuint texture);
    // Room for twice what is held now, and for at least `vertices`.
    void MakeHeadroom(std::size_t vertices = 0);
    void Upload();
    // Binds the strip's vertex array; then Draw each run.
    void Bind() const;
    static void Draw(const Run& run);
    std::span<const Run> runs() const { return runs_; }

  private:
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace tf::platform
