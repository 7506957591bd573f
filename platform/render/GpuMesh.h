#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "engine/render/PrimitiveMesh.h"

namespace tf::platform {

// Per-instance data of the world shader (attributes 3-9).
struct InstanceData {
    float model[16];
    float color[4];
    float params[4];   // uv offset x, y; lit; unused
    float uvScale[4];  // uv scale x, y; unused
};

// A mesh in GPU buffers with a vertex array whose instance attributes read the shared
// instance buffer; Bind points them at an offset into it.
class GpuMesh {
  public:
    GpuMesh(const MeshVertex* vertices, std::size_t vertexCount, const std::uint32_t* indices,
            std::size_t indexCount);
    explicit GpuMesh(const MeshData& data)
        : GpuMesh(data.vertices.data(), data.vertices.size(), data.indices.data(),
                  data.indices.size()) {}
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Binds the vertex array with instance attributes at `firstInstance` of `instanceBuffer`
    // (0: the attributes are disabled and take the current generic values).
    void Bind(GLuint instanceBuffer, std::size_t firstInstance) const;
    void DrawInstanced(int instances) const;
    // Replaces the vertices (ribbons); indices are not used then (a triangle strip).
    void UploadStrip(const MeshVertex* vertices, std::size_t count);
    void DrawStrip() const;

  private:
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint ibo_ = 0;
    GLsizei indexCount_ = 0;
    GLsizei stripCount_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace tf::platform
