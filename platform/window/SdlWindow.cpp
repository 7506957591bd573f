#include "platform/window/SdlWindow.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include "engine/core/Log.h"

namespace tf::platform {

namespace {
void RequestContext() {
#if defined(__ANDROID__)
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // Destination alpha collects the ground shadows before they darken the picture once.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogError(fmt::format("Video could not start: {}", SDL_GetError()));
        return nullptr;
    }
    // Without a display SDL quietly falls back to an invisible off-screen window; a player
    // would stare at nothing. Only tests ask for that, and they say so.
    const char* chosen = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (chosen != nullptr && (asked == nullptr || *asked == '\0') &&
        (SDL_strcmp(chosen, "offscreen") == 0 || SDL_strcmp(chosen, "dummy") == 0)) {
        LogError(
            "No display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set). Run "
            "with --headless to play without a window, or set SDL_VIDEODRIVER=offscreen to "
            "render off-screen (screenshots)");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    RequestContext();
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->finishOnSwap_ = chosen != nullptr && SDL_strcmp(chosen, "offscreen") == 0;
    w->window_ = SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
        options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w->window_ == nullptr) {
        LogError(fmt::format("The window could not be created: {}", SDL_GetError()));
        return nullptr;
    }
    // An idle game is watched, not touched: the screen must not sleep while it plays.
    SDL_DisableScreenSaver();
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (w->context_ == nullptr) {
        LogError(fmt::format("No OpenGL 3.3 context: {}", SDL_GetError()));
        return nullptr;
    }
    // Vsync paces the loop at the display rate; where it is refused (some X servers), the app
    // paces frames itself.
    if (options.vsync && SDL_GL_SetSwapInterval(1) != 0) {
        SDL_GL_SetSwapInterval(0);
    }
    Log(fmt::format("OpenGL {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                    reinterpret_cast<const char*>(glGetString(GL_RENDERER))));
    return w;
}

SdlWindow::~SdlWindow() {
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 SdlWindow::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

glm::vec2 SdlWindow::PixelScale() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const glm::ivec2 d = DrawableSize();
    return {w > 0 ? static_cast<float>(d.x) / w : 1.0f, h > 0 ? static_cast<float>(d.y) / h : 1.0f};
}

bool SdlWindow::Minimized() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void SdlWindow::Swap() {
    // SDL's offscreen driver swaps a pbuffer, which submits nothing: without a flush the
    // driver queues every frame's commands and memory grows by most of a megabyte a frame.
    // Even flushed, llvmpipe keeps up to 450 MB of a busy world's frames in flight there;
    // finishing each frame holds it at what a real display needs. A real display's swap
    // paces the frames itself, and waiting there would only stall the GPU.
    if (finishOnSwap_) {
        glFinish();
    } else {
        glFlush();
    }
    SDL_GL_SwapWindow(window_);
}

bool SdlWindow::Vsync() const {
    return SDL_GL_GetSwapInterval() != 0;
}

}  // namespace tf::platform
