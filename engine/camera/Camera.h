#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>

#include "engine/camera/Ray.h"
#include "engine/scene/Component.h"

namespace tf {

// A camera looking along its object's +z (left-handed, y up). Screen points are pixels with
// the origin at the bottom left of the window; viewport points run 0..1 over the camera's
// viewport rectangle. A point's z is its distance in front of the camera along its forward
// axis. The aspect follows the viewport's pixel size unless set.
class Camera : public Component {
  public:
    // The first enabled camera tagged "MainCamera", else the first enabled camera.
    static Camera* main();

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    // The viewport in window fractions: x, y (bottom left), width, height.
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};

    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }
    // The window's pixel size (the input's screen size unless set, e.g. for an offscreen
    // target).
    glm::vec2 screenSize() const;
    void SetScreenSizeOverride(std::optional<glm::vec2> size) { screenOverride_ = size; }
    glm::vec4 pixelRect() const;

    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;  // clip depth -1..1 (OpenGL)

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // From the near plane through the point, away from the camera.
    Ray ViewportPointToRay(const glm::vec2& viewport) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    void OnEnable() override;
    void OnDisable() override;
    std::string_view TypeName() const override { return "Camera"; }

  private:
    // Camera space (x right, y up, z forward) ↔ world, ignoring the object's scale.
    glm::vec3 CameraToWorld(const glm::vec3& p) const;
    glm::vec3 WorldToCamera(const glm::vec3& p) const;
    // Half extents of the view at distance z in front of the camera.
    glm::vec2 HalfExtentsAt(float z) const;

    std::optional<float> aspect_;
    std::optional<glm::vec2> screenOverride_;
};

}  // namespace tf
