/*
 * Works out the view, projection and position the world is drawn with. FindSceneCamera tries its
 * sources in a fixed order and returns the first that exists; the last needs nothing from the
 * scene, so a view always comes back. Sources that only give a transform go through
 * MakePerspective.
 */
#include "platform/render/RenderCamera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace tf::platform {

namespace {
constexpr float kDefaultFov = 15.0f;
constexpr float kNear = 1.0f;
constexpr float kFar = 3000.0f;
}  // namespace

RenderCamera MakePerspective(const glm::mat4& cameraToWorld, float fovDegrees, float aspect,
                             float nearPlane, float farPlane) {
    RenderCamera c;
    c.view = glm::inverse(cameraToWorld);
    // The NO variant maps depth to -1..1, GL's default clip range.
    c.projection = glm::perspectiveLH_NO(glm::radians(fovDegrees), aspect, nearPlane, farPlane);
    c.position = glm::vec3(cameraToWorld[3]);
    return c;
}

RenderCamera FindSceneCamera(Scene& scene, float aspect) {
    // The engine's camera component wins: the same projection the game uses for its rays.
    if (const Camera* cam = Camera::main(); cam != nullptr && cam->isActiveAndEnabled()) {
        RenderCamera c;
        // The aspect argument has no effect on this path; the component's own projection decides
        // it.
        c.view = cam->worldToCameraMatrix();
        c.projection = cam->projectionMatrix();
        c.position = cam->transform().position();
        return c;
    }
    for (int i = 0; i < scene.rootCount(); ++i) {
        GameObject* root = scene.GetRoot(i);
        GameObject* found = nullptr;
        root->ForEachInTree(
            [&](GameObject& go) {
                // The walk goes on after a match, so the null test keeps the first one.
                if (found == nullptr && go.name() == "Main Camera") {
                    found = &go;
                }
            },
            false);
        if (found != nullptr) {
            return MakePerspective(found->transform().localToWorldMatrix(), kDefaultFov, aspect,
                                   kNear, kFar);
        }
    }
    // The game's default view: from above the south-east of the world, looking down at 42°.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(-80.0f, 85.0f, 40.0f));
    // Translation times rotation turns the camera in place and then moves it.
    m = m * glm::mat4_cast(Transform::FromEuler({42.215f, 116.196f, 0.0f}));
    return MakePerspective(m, kDefaultFov * 2.0f, aspect, kNear, kFar);
}

}  // namespace tf::platform
