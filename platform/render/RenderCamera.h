#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace tf {
class Scene;
}

namespace tf::platform {

// The view the world is drawn from.
struct RenderCamera {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
};

// A perspective view (left-handed: the camera looks along its forward axis, +z).
RenderCamera MakePerspective(const glm::mat4& cameraToWorld, float fovDegrees, float aspect,
                             float nearPlane, float farPlane);

// The scene's camera: the main camera component, else the active object named "Main Camera" (its
// transform; 15 degrees of vertical field of view, the game's default zoom), else the game's
// default view of the world origin.
RenderCamera FindSceneCamera(Scene& scene, float aspect);

}  // namespace tf::platform
