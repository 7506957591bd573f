#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>

struct SDL_Window;

namespace tf::platform {

// The game window with its OpenGL 3.3 core context (OpenGL ES 3.0 on mobile builds). Portrait
// 540x960 by default, resizable, high-DPI aware; swaps with vsync where the driver allows.
class SdlWindow {
  public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "Timberflow";
        bool vsync = true;
    };

    // Returns nullptr (with one error line saying why) when no window or context can be made.
    static std::unique_ptr<SdlWindow> Open(const Options& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Size in framebuffer pixels (larger than the window size on high-DPI screens).
    glm::ivec2 DrawableSize() const;
    // Framebuffer pixels per window coordinate (mouse events come in window coordinates).
    glm::vec2 PixelScale() const;
    bool Minimized() const;
    // Whether swapping waits for the display.
    bool Vsync() const;
    void Swap();
    SDL_Window* handle() const { return window_; }

  private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool finishOnSwap_ = false;  // the off-screen driver: see Swap
};

}  // namespace tf::platform
