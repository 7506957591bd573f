/*
 * Compiles a vertex and a fragment body, links them into one GL program and owns the resulting id.
 * Failures are logged and leave id_ at 0, which is what valid() tests, so callers check that after
 * construction. Creating, assigning over and destroying a program all issue GL calls and need a
 * current context.
 */
#include "platform/render/GlProgram.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/Log.h"

namespace tf::platform {

namespace {

#if defined(__ANDROID__)
constexpr std::string_view kHeader = "#version 300 es\nprecision highp float;\n";
#else
constexpr std::string_view kHeader = "#version 330 core\n";
#endif

GLuint CompileStage(GLenum stage, std::string_view body, std::string_view name) {
    // GLSL wants the version line first, so the header goes before the body; line numbers in
    // compile errors are therefore shifted by the header's lines.
    const std::string source = std::string(kHeader) + std::string(body);
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // Longer logs are cut to fit, still null-terminated.
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        LogError(fmt::format("Shader {} ({}) does not compile: {}", name,
                             stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexBody, std::string_view fragmentBody,
                     std::string_view name) {
    const GLuint vs = CompileStage(GL_VERTEX_SHADER, vertexBody, name);
    const GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragmentBody, name);
    if (vs == 0 || fs == 0) {
        // glDeleteShader ignores 0, so this frees whichever stage did compile.
        glDeleteShader(vs);
        glDeleteShader(fs);
        return;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Attached shaders are only marked for deletion and live on until the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        LogError(fmt::format("Shader {} does not link: {}", name, log));
        glDeleteProgram(id_);
        id_ = 0;
    }
}

GlProgram::~GlProgram() {
    if (id_ != 0) {
        glDeleteProgram(id_);
    }
}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    if (this != &other) {
        // The program held so far is deleted before the other's id is taken over; zeroing the
        // source keeps two objects from deleting the same program.
        if (id_ != 0) {
            glDeleteProgram(id_);
        }
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

}  // namespace tf::platform
