/*
 * Collects ribbons into one vertex list and draws each run of equal texture with a single call. A
 * frame goes Clear, Add per ribbon, Upload, Bind, then Draw per run; Clear and Add touch no GL
 * state. Runs hold places in the vertex list, and Upload copies that list to the start of the
 * buffer, so the same numbers serve for drawing.
 */
#include "platform/render/RibbonBatch.h"

#include <algorithm>
#include <cstdint>

namespace tf::platform {

namespace {
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}
}  // namespace

RibbonBatch::RibbonBatch() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    // No divisor is set, so attributes 3-9 advance with each vertex here, unlike in GpuMesh.
    const auto attribute = [&](GLuint loc, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(loc);
        glVertexAttribPointer(loc, size, GL_FLOAT, GL_FALSE, stride, Offset(offset));
    };
    attribute(0, 3, offsetof(Vertex, vertex) + offsetof(MeshVertex, position));
    attribute(1, 3, offsetof(Vertex, vertex) + offsetof(MeshVertex, normal));
    attribute(2, 2, offsetof(Vertex, vertex) + offsetof(MeshVertex, uv));
    const std::size_t instance = offsetof(Vertex, instance);
    for (GLuint col = 0; col < 4; ++col) {
        attribute(3 + col, 4, instance + offsetof(InstanceData, model) + col * 16);
    }
    attribute(7, 4, instance + offsetof(InstanceData, color));
    attribute(8, 4, instance + offsetof(InstanceData, params));
    attribute(9, 4, instance + offsetof(InstanceData, uvScale));
    glBindVertexArray(0);
}

RibbonBatch::~RibbonBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void RibbonBatch::Clear() {
    vertices_.clear();
    runs_.clear();
}

void RibbonBatch::Add(std::span<const MeshVertex> strip, const InstanceData& look, GLuint texture) {
    if (strip.size() < 3) {
        return;  // no triangle
    }
    // Only the last run is compared: textures A, B, A give three runs, which keeps the ribbons in
    // the order they were added.
    if (runs_.empty() || runs_.back().texture != texture) {
        runs_.push_back({texture, vertices_.size(), 0});
    } else {
        // Degenerate triangles from the last strip's end to this one's start. The strip starts at
        // an even place in the run: a strip's odd triangles swap their first two vertices, so it
        // keeps the vertex order it has when drawn alone.
        const Vertex start{strip.front(), look};
        // After a strip of 4, the two joining vertices take places 4 and 5 and the new strip
        // starts at 6. After a strip of 5 they end at 7 vertices, so the start is repeated once
        // more and the strip begins at 8.
        vertices_.push_back(vertices_.back());
        vertices_.push_back(start);
        // Evenness counts from the run's first vertex, because each draw starts its winding afresh
        // there.
        if ((vertices_.size() - runs_.back().first) % 2 != 0) {
            vertices_.push_back(start);
        }
    }
    for (const MeshVertex& v : strip) {
        vertices_.push_back({v, look});
    }
    runs_.back().count = vertices_.size() - runs_.back().first;
}

void RibbonBatch::MakeHeadroom(std::size_t vertices) {
    vertices_.reserve(std::max(vertices_.size() * 2, vertices));
    runs_.reserve(std::max<std::size_t>(runs_.size() * 2, 4));
}

void RibbonBatch::Upload() {
    if (vertices_.empty()) {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    if (vertices_.size() > capacity_) {
        // Half as much again is allocated, so 1000 vertices make room for 1500 and slow growth
        // does not reallocate each frame.
        capacity_ = vertices_.size() * 3 / 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Vertex)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                    vertices_.data());
}

void RibbonBatch::Bind() const {
    glBindVertexArray(vao_);
}

// Draws from whichever vertex array is bound, so Bind must come first.
void RibbonBatch::Draw(const Run& run) {
    glDrawArrays(GL_TRIANGLE_STRIP, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
}

}  // namespace tf::platform
