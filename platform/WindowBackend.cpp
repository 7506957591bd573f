/*
 * Runs a windowed session: Start builds the window, event pump, renderers and audio, then Present
 * turns a scene into a screen image once per frame. Present first lets both renderers prepare and
 * folds their results into one signature; it draws and swaps only when that differs from the last
 * shown, a redraw was requested or a screenshot waits. The UI renderer is given a callback into
 * DrawModels, so drawing_ holds the scene only while the UI draws.
 */
#include "platform/WindowBackend.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "platform/audio/MixerAudioService.h"
#include "platform/render/FrameSignature.h"
#include "platform/render/Screenshot.h"
#include "platform/render/TextStack.h"
#include "platform/render/UiRenderer.h"

namespace tf::platform {

std::unique_ptr<WindowBackend> WindowBackend::Start(const Options& options,
                                                    EventPump::Callbacks callbacks) {
    // If the window does not open, this half-built object is destroyed on return, so the
    // destructor has to cope with members that were never created.
    std::unique_ptr<WindowBackend> b(new WindowBackend());
    SdlWindow::Options w;
    w.width = options.width;
    w.height = options.height;
    b->window_ = SdlWindow::Open(w);
    if (!b->window_) {
        return nullptr;
    }
    b->events_ = std::make_unique<EventPump>(*b->window_, std::move(callbacks));
    // Both renderers keep working from this one cache, so it is created before them; the member
    // order also destroys it after them.
    b->textures_ = std::make_unique<TextureCache>();
    b->world_ = std::make_unique<SceneRenderer>(*b->textures_);
    b->text_ = TextStack::Create();
    b->ui_ = std::make_unique<UiRenderer>(*b->textures_, b->text_ ? &b->text_->atlas() : nullptr);
    // Returning b moves only the pointer, not the object, so the raw self captured here stays
    // valid. The callback is held by ui_, which this object owns.
    WindowBackend* self = b.get();
    b->ui_->SetModelPass([self](std::span<GameObject* const> roots) { self->DrawModels(roots); });
    b->audio_ = std::make_unique<MixerAudioService>();
    AudioService::SetCurrent(b->audio_.get());
    return b;
}

WindowBackend::~WindowBackend() {
    // Unregisters the service before the members are destroyed, so AudioService is not left with a
    // dangling pointer. When Start failed at the window, audio_ is null and the current service is
    // left alone.
    if (audio_) {
        AudioService::SetCurrent(nullptr);
    }
}

void WindowBackend::Poll() {
    events_->Poll();
}

bool WindowBackend::PacesFrames() const {
    return window_->Vsync();
}

int WindowBackend::drawCalls() const {
    return world_->stats().drawCalls + ui_->drawCalls();
}

RenderCamera WindowBackend::Camera(Scene& scene) const {
    const glm::ivec2 size = window_->DrawableSize();
    // A 540x960 surface gives 0.5625; a height of zero falls back to 1 instead of dividing by
    // zero.
    const float aspect =
        size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f;
    return FindSceneCamera(scene, aspect);
}

void WindowBackend::Draw(Scene& scene) {
    const glm::ivec2 size = window_->DrawableSize();
    const RenderCamera camera = Camera(scene);
    world_->Render(scene, camera, size, Time::time());
    drawing_ = &scene;
    ui_->Render(size, camera.projection * camera.view);
    drawing_ = nullptr;
}

void WindowBackend::DrawModels(std::span<GameObject* const> roots) {
    // Outside a UI pass there is no scene to take the models from.
    if (drawing_ == nullptr) {
        return;
    }
    const glm::ivec2 size = window_->DrawableSize();
    constexpr float kDistance = 2000.0f;
    RenderCamera camera;
    // Moves the scene 2000 units ahead of the eye, so with clip planes at 1 and 4000, models with
    // z from -1999 to 2000 are visible. The position below is the same eye point in world space.
    camera.view = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.0f, kDistance));
    camera.projection = glm::orthoLH_NO(0.0f, static_cast<float>(size.x), 0.0f,
                                        static_cast<float>(size.y), 1.0f, kDistance * 2.0f);
    camera.position = glm::vec3(size.x * 0.5f, size.y * 0.5f, -kDistance);
    world_->RenderModels(*drawing_, roots, camera, size);
}

bool WindowBackend::Present(Scene& scene) {
    // Leaves before pendingShot_ is looked at, so a requested screenshot waits for the next frame
    // that is drawn.
    if (window_->Minimized()) {
        return false;  // nothing to show; Poll waits for events meanwhile
    }
    const glm::ivec2 size = window_->DrawableSize();
    const RenderCamera camera = Camera(scene);
    const glm::mat4 viewProj = camera.projection * camera.view;
    FrameSignature signature;
    signature.Add(world_->Prepare(scene, camera, size, Time::time()));
    signature.Add(ui_->Prepare(size, viewProj));
    // Every texture this frame draws from was asked for: the pages of pictures nothing has shown
    // for a while can go.
    textures_->ReleaseIdle(Time::unscaledTime());
    const bool redraw = events_->TakeRedrawRequest();
    // lastShown_ starts empty, which equals no signature, so the first frame is always drawn.
    if (!redraw && !pendingShot_ && lastShown_ == signature.value()) {
        ++framesUnchanged_;
        return false;
    }
    world_->Draw(camera, size);
    drawing_ = &scene;
    ui_->Draw(size, viewProj);
    drawing_ = nullptr;
    // Pixels are read before the swap, because the back buffer's contents are undefined
    // afterwards.
    if (pendingShot_) {
        WritePng(*pendingShot_, ReadFramebuffer(size), size);
        pendingShot_.reset();
    }
    window_->Swap();
    lastShown_ = signature.value();
    ++framesDrawn_;
    return true;
}

// Does not swap or update lastShown_, so the next Present still compares against the frame really
// on screen.
bool WindowBackend::Screenshot(Scene& scene, const std::filesystem::path& file) {
    Draw(scene);
    const glm::ivec2 size = window_->DrawableSize();
    return WritePng(file, ReadFramebuffer(size), size);
}

std::optional<glm::vec2> WindowBackend::Locate(Scene& scene, std::string_view path) {
    GameObject* go = scene.Find(path);
    if (go == nullptr) {
        return std::nullopt;
    }
    if (const auto* rt = go->GetComponent<RectTransform>()) {
        glm::vec2 c[4];
        rt->GetWorldCorners(c);
        // Corners 0 and 2 are diagonal opposites, so their average is the centre.
        return (c[0] + c[2]) * 0.5f;
    }
    const RenderCamera camera = Camera(scene);
    const glm::vec4 clip =
        camera.projection * camera.view * glm::vec4(go->transform().position(), 1.0f);
    if (clip.w <= 0.0f) {
        return std::nullopt;  // behind the camera
    }
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Maps -1..1 to pixels: an x of 0.5 becomes 0.75, which is pixel 405 on a 540 wide surface.
    return (ndc * 0.5f + 0.5f) * glm::vec2(window_->DrawableSize());
}

}  // namespace tf::platform
