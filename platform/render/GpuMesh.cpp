/*
 * Owns the GL objects of one mesh and issues its draws. The constructor records attributes 0-2
 * from the mesh's own buffer in the vertex array, while Bind aims attributes 3-9 at a range of an
 * instance buffer. An indexed mesh is drawn with Bind and then DrawInstanced; one without indices
 * is refilled by UploadStrip and drawn with Bind and then DrawStrip. The draw calls bind nothing
 * themselves, so Bind has to come directly before them, and a GL context must be current
 * throughout.
 */
#include "platform/render/GpuMesh.h"

#include <cstddef>
#include <cstdint>

namespace tf::platform {

namespace {
// With a buffer bound, GL reads the pointer argument as a byte offset into it, hence the cast.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}
}  // namespace

GpuMesh::GpuMesh(const MeshVertex* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                 std::size_t indexCount) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(MeshVertex)),
                 vertices, indexCount > 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
    capacity_ = vertexCount;
    stripCount_ = static_cast<GLsizei>(vertexCount);
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, uv)));
    // The divisor is vertex array state, so setting it once is enough; Bind only changes pointers.
    for (GLuint loc = 3; loc <= 9; ++loc) {
        glVertexAttribDivisor(loc, 1);
    }
    if (indexCount > 0) {
        glGenBuffers(1, &ibo_);
        // The vertex array remembers this binding, so it must be made while vao_ is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indexCount * sizeof(std::uint32_t)), indices,
                     GL_STATIC_DRAW);
        indexCount_ = static_cast<GLsizei>(indexCount);
    }
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &vbo_);
    if (ibo_ != 0) {
        glDeleteBuffers(1, &ibo_);
    }
    glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::Bind(GLuint instanceBuffer, std::size_t firstInstance) const {
    glBindVertexArray(vao_);
    if (instanceBuffer == 0) {
        // An earlier Bind may have left these arrays enabled and reading its buffer.
        for (GLuint loc = 3; loc <= 9; ++loc) {
            glDisableVertexAttribArray(loc);
        }
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    constexpr auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    // The start instance is baked into the pointers. InstanceData is 28 floats, 112 bytes, so
    // instance 10 starts at byte 1120 and its third model column at 1152.
    const std::size_t base = firstInstance * sizeof(InstanceData);
    for (GLuint col = 0; col < 4; ++col) {
        glEnableVertexAttribArray(3 + col);
        glVertexAttribPointer(3 + col, 4, GL_FLOAT, GL_FALSE, stride,
                              Offset(base + offsetof(InstanceData, model) + col * 16));
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(base + offsetof(InstanceData, color)));
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(base + offsetof(InstanceData, params)));
    glEnableVertexAttribArray(9);
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(base + offsetof(InstanceData, uvScale)));
}

void GpuMesh::DrawInstanced(int instances) const {
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, instances);
}

void GpuMesh::UploadStrip(const MeshVertex* vertices, std::size_t count) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Capacity counts vertices, not bytes, and does not shrink. A count of zero uploads nothing,
    // and DrawStrip then draws nothing.
    if (count > capacity_) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(MeshVertex)), vertices,
                     GL_DYNAMIC_DRAW);
        capacity_ = count;
    } else if (count > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * sizeof(MeshVertex)),
                        vertices);
    }
    stripCount_ = static_cast<GLsizei>(count);
}

void GpuMesh::DrawStrip() const {
    if (stripCount_ >= 3) {
        glDrawArrays(GL_TRIANGLE_STRIP, 0, stripCount_);
    }
}

}  // namespace tf::platform
