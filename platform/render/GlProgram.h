#pragma once

#include <epoxy/gl.h>

#include <string_view>

namespace tf::platform {

// A linked shader program. Sources are written once in the common subset of GLSL 3.30 and
// GLSL ES 3.00; the version line (and default precision on ES) is prepended here.
class GlProgram {
  public:
    GlProgram() = default;
    GlProgram(std::string_view vertexBody, std::string_view fragmentBody, std::string_view name);
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return id_ != 0; }
    GLuint id() const { return id_; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

  private:
    GLuint id_ = 0;
};

}  // namespace tf::platform
