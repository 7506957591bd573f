/*
 * Converts points between world, camera, viewport and screen space, and keeps the list of enabled
 * cameras from which the main one is picked. A world point is moved into camera space, divided by
 * the view's half extents to give viewport fractions, then scaled by the pixel rectangle to give
 * screen pixels. The way back undoes these steps in the opposite order. Unless an aspect was set,
 * it comes from the same pixel rectangle, so projection and point conversion agree.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/Input.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"

namespace tf {
namespace {

std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::main() {
    const auto& cameras = Enabled();
    for (Camera* c : cameras) {
        if (c->gameObject().CompareTag("MainCamera")) {
            return c;
        }
    }
    return cameras.empty() ? nullptr : cameras.front();
}

// Appending keeps the order of enabling, so a camera that is disabled and enabled again goes
// behind the others in main()'s search.
void Camera::OnEnable() {
    Enabled().push_back(this);
}

// The list holds raw pointers, so this must run before the camera is destroyed.
void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

glm::vec2 Camera::screenSize() const {
    const glm::vec2 s = screenOverride_ ? *screenOverride_ : Input::screenSize();
    return glm::max(s, glm::vec2(1.0f));
}

glm::vec4 Camera::pixelRect() const {
    const glm::vec2 s = screenSize();
    // With a 1920x1080 screen, a rect of (0.5, 0, 0.5, 1) gives (960, 0, 960, 1080), and so an
    // aspect of about 0.89.
    return {rect.x * s.x, rect.y * s.y, rect.z * s.x, rect.w * s.y};
}

float Camera::aspect() const {
    if (aspect_ && *aspect_ > 0.0f) {
        return *aspect_;
    }
    const glm::vec4 r = pixelRect();
    return r.w > 0.0f && r.z > 0.0f ? r.z / r.w : 1.0f;
}

glm::vec3 Camera::CameraToWorld(const glm::vec3& p) const {
    return transform().position() + transform().rotation() * p;
}

glm::vec3 Camera::WorldToCamera(const glm::vec3& p) const {
    return glm::inverse(transform().rotation()) * (p - transform().position());
}

glm::vec2 Camera::HalfExtentsAt(float z) const {
    // Perspective grows with depth: at 60 degrees and z = 10 the half height is 10 * tan(30°),
    // about 5.77. Orthographic ignores z.
    const float halfHeight =
        orthographic ? orthographicSize : z * std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const glm::mat4 r = glm::mat4_cast(glm::inverse(transform().rotation()));
    // glm::translate multiplies on the right, so a point is first moved by the negated position
    // and then rotated, as in WorldToCamera.
    return glm::translate(r, -transform().position());
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize;
        const float w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 c = WorldToCamera(world);
    if (!orthographic && std::abs(c.z) < 1e-12f) {
        return {0.5f, 0.5f, 0.0f};  // at the eye: no direction to project along
    }
    // Behind a perspective camera z and both half extents are negative, which mirrors the point;
    // the negative z in the result tells the caller.
    const glm::vec2 half = HalfExtentsAt(orthographic ? 1.0f : c.z);
    return {c.x / half.x * 0.5f + 0.5f, c.y / half.y * 0.5f + 0.5f, c.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const glm::vec2 half = HalfExtentsAt(viewport.z);
    const glm::vec3 c((viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y,
                      viewport.z);
    return CameraToWorld(c);
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    const glm::vec4 r = pixelRect();
    // The lower bound keeps a viewport of zero width or height from dividing by zero.
    return {(screen.x - r.x) / std::max(r.z, 1e-6f), (screen.y - r.y) / std::max(r.w, 1e-6f),
            screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    const glm::vec4 r = pixelRect();
    return {r.x + viewport.x * r.z, r.y + viewport.y * r.w, viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
    const glm::vec3 nearPoint = ViewportToWorldPoint({viewport, nearClipPlane});
    if (orthographic) {
        return Ray(nearPoint, transform().forward());
    }
    // A second point one unit deeper on the same viewport position gives the slanted direction;
    // Ray normalizes the difference.
    const glm::vec3 farPoint = ViewportToWorldPoint({viewport, nearClipPlane + 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const glm::vec3 v = ScreenToViewportPoint({screen, 0.0f});
    return ViewportPointToRay({v.x, v.y});
}

TF_REGISTER_COMPONENT(Camera, [](auto& t) {
    t.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("rect", &Camera::rect);
});

}  // namespace tf
