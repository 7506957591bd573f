#include "app/ScriptRunner.h"

#include <fmt/format.h>

#include "app/Backend.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/script/ScriptObjectPath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

// Far beyond any hand-written or generated script; a larger "script" is not one.
constexpr std::size_t kMaxScriptBytes = 1 << 20;

// Where the main camera sees a world point, if it is in front of the camera.
std::optional<glm::vec2> SeenAt(const glm::vec3& world) {
    if (const tf::Camera* camera = tf::Camera::main()) {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        if (p.z > 0.0f) {
            return glm::vec2(p);
        }
    }
    return std::nullopt;
}

// Screen pixels of an object: the centre of a screen-space UI rectangle; a world object (a
// world-space UI rectangle's centre, a collider's centre included) where the main camera sees it.
std::optional<glm::vec2> LocateOnScreen(std::string_view path) {
    tf::Scene* scene = tf::Scene::Current();
    tf::GameObject* go = scene != nullptr ? tf::FindScriptObject(*scene, path) : nullptr;
    if (go == nullptr || !go->activeInHierarchy()) {
        return std::nullopt;
    }
    if (const auto* rt = go->GetComponent<tf::RectTransform>()) {
        const tf::Canvas* canvas = go->GetComponentInParent<tf::Canvas>();
        const tf::Rect r = rt->rect();
        const glm::vec2 centre = r.min + r.size * 0.5f;
        if (canvas != nullptr && canvas->renderMode == tf::CanvasRenderMode::WorldSpace) {
            return SeenAt(go->transform().TransformPoint({centre.x, centre.y, 0.0f}));
        }
        glm::vec2 c[4];
        rt->GetWorldCorners(c);
        return (c[0] + c[2]) * 0.5f;
    }
    // A world object that takes taps is tapped at the middle of its tap box, where a player
    // aims, not at its origin (often at its foot, behind whatever stands in front).
    if (const auto* box = go->GetComponent<tf::Collider>()) {
        return SeenAt(go->transform().TransformPoint(box->center()));
    }
    return SeenAt(go->transform().position());
}

}  // namespace

void ScriptRunner::TakeScreenshot(Backend& backend, const std::filesystem::path& file) {
    if (!backend.Screenshot(file)) {
        tf::LogWarning(
            fmt::format("No picture to capture in this run; {} not written", file.string()));
    }
}

std::unique_ptr<ScriptRunner> ScriptRunner::Load(
    const std::filesystem::path& file, Backend& backend,
    std::function<void(const std::filesystem::path&)> dump) {
    std::string problem;
    const auto text = tf::ReadRegularFile(file, kMaxScriptBytes, problem);
    if (!text) {
        tf::LogError(fmt::format("Input script {} {}", file.string(), problem));
        return nullptr;
    }
    auto script = tf::ParseInputScript(*text);
    if (!script) {
        return nullptr;  // the parser named the line
    }
    std::unique_ptr<ScriptRunner> runner(new ScriptRunner());
    ScriptRunner* self = runner.get();
    tf::InputScriptHooks hooks;
    hooks.locate = LocateOnScreen;
    hooks.screenshot = [&backend](const std::filesystem::path& f) { TakeScreenshot(backend, f); };
    hooks.dump = std::move(dump);
    hooks.quit = [self] { self->quit_ = true; };
    runner->player_.emplace(std::move(*script), std::move(hooks));
    return runner;
}
