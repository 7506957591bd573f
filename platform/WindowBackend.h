#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/render/RenderCamera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/window/EventPump.h"

namespace tf {
class GameObject;
class Scene;
}  // namespace tf

namespace tf::platform {

class MixerAudioService;
class UiRenderer;
class TextStack;

// Everything a windowed run needs: the window and its events, the world and UI renderers,
// fonts and audio. The app drives it once per frame: Poll, step the engine, Present.
class WindowBackend {
  public:
    struct Options {
        int width = 540;
        int height = 960;
    };

    // nullptr (with an error line) when there is no display or no OpenGL 3.3.
    static std::unique_ptr<WindowBackend> Start(const Options& options,
                                                EventPump::Callbacks callbacks);
    ~WindowBackend();
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    void Poll();
    // Draws the scene and shows it; a requested screenshot is taken of this frame. Nothing is
    // drawn while the window is hidden, nor when the frame would show exactly what the screen
    // already shows (the same fingerprint as the last frame drawn): a still screen costs
    // nothing. Returns whether a frame was shown.
    bool Present(Scene& scene);
    void RequestScreenshot(std::filesystem::path file) { pendingShot_ = std::move(file); }
    // Draws the scene again (unchanged since the last frame) and writes it as a PNG.
    bool Screenshot(Scene& scene, const std::filesystem::path& file);
    // Screen pixels (origin bottom left) of the object at `path`: the centre of a UI
    // element's rectangle, or a world object's position seen through the camera.
    std::optional<glm::vec2> Locate(Scene& scene, std::string_view path);
    bool PacesFrames() const;
    SdlWindow& window() { return *window_; }
    const RenderStats& stats() const { return world_->stats(); }
    int drawCalls() const;
    // Frames shown, and frames skipped because nothing on screen changed.
    std::int64_t framesDrawn() const { return framesDrawn_; }
    std::int64_t framesUnchanged() const { return framesUnchanged_; }

  private:
    WindowBackend() = default;
    void Draw(Scene& scene);
    // Models inside windows, through the interface camera: an orthographic view of the screen
    // with one unit per pixel, as the screen canvases are laid out.
    void DrawModels(std::span<GameObject* const> roots);
    RenderCamera Camera(Scene& scene) const;

    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<EventPump> events_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SceneRenderer> world_;
    std::unique_ptr<TextStack> text_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<MixerAudioService> audio_;
    std::optional<std::filesystem::path> pendingShot_;
    std::optional<std::uint64_t> lastShown_;  // fingerprint of the frame on screen
    std::int64_t framesDrawn_ = 0;
    std::int64_t framesUnchanged_ = 0;
    Scene* drawing_ = nullptr;
};

}  // namespace tf::platform
