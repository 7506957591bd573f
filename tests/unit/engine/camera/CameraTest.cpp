/*
 * Checks the camera's conversions between world, screen, viewport and ray against each other and
 * against values worked out by hand. The fixture builds one tilted perspective camera on a 540 by
 * 960 screen, and each test starts from that same view. Most checks are round trips or comparisons
 * of two routes to the same point, so the tolerances differ with the size of the numbers involved.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace tf {
namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class CameraTest : public ::testing::Test {
  protected:
    CameraTest() {
        // Set before the camera exists; the expected pixel values below, such as the centre (270,
        // 480), rest on this size.
        Input::SetScreenSize({540, 960});
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        // The default world view: high above, looking down across the river.
        go->transform().SetPosition({-335.975f, 355.6f, 193.69675f});
        go->transform().SetEulerAngles({42.215f, 116.196f, 0});
        cam = go->AddComponent<Camera>();
        cam->fieldOfView = 15.0f;
    }
    Engine engine;
    Camera* cam = nullptr;
};

TEST_F(CameraTest, AspectAndPixelRectFollowTheScreen) {
    EXPECT_EQ(Camera::main(), cam);
    EXPECT_NEAR(cam->aspect(), 540.0f / 960.0f, 1e-6f);
    cam->rect = {0.5f, 0.0f, 0.5f, 0.5f};
    // The rect is in fractions of the screen: x is 0.5 * 540 = 270, the width also 270, the height
    // 0.5 * 960 = 480.
    EXPECT_EQ(cam->pixelRect(), glm::vec4(270, 0, 270, 480));
    // An aspect set by hand takes the place of the one derived from the screen.
    cam->SetAspect(2.0f);
    EXPECT_EQ(cam->aspect(), 2.0f);
}

TEST_F(CameraTest, ScreenWorldAndViewportRoundTrips) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        cam->orthographic = ortho;
        for (const glm::vec3 world :
             {glm::vec3(-300, 0, 200), glm::vec3(-250, 10, 260), glm::vec3(-320, -5, 150)}) {
            const glm::vec3 screen = cam->WorldToScreenPoint(world);
            ExpectNear(cam->ScreenToWorldPoint(screen), world, 1e-2f);
            const glm::vec3 viewport = cam->WorldToViewportPoint(world);
            ExpectNear(cam->ViewportToScreenPoint(viewport), screen, 1e-3f);
            ExpectNear(cam->ScreenToViewportPoint(screen), viewport, 1e-5f);
        }
    }
}

TEST_F(CameraTest, ScreenOriginIsBottomLeftAndCentreLooksAlongForward) {
    const glm::vec3 ahead = cam->transform().position() + cam->transform().forward() * 100.0f;
    // The z of a screen point is the distance along the view direction, here the 100 units walked
    // forward.
    ExpectNear(cam->WorldToScreenPoint(ahead), {270, 480, 100}, 1e-2f);
    const glm::vec3 upLeft = ahead + cam->transform().up() * 5.0f - cam->transform().right() * 5.0f;
    const glm::vec3 s = cam->WorldToScreenPoint(upLeft);
    EXPECT_LT(s.x, 270.0f);
    EXPECT_GT(s.y, 480.0f);
    // The vertical field of view spans the screen's height.
    const float halfHeight = 100.0f * std::tan(glm::radians(7.5f));
    // Half of the 15 degree field is 7.5, so about 13.2 units up at distance 100 lands on the top
    // edge.
    EXPECT_NEAR(cam->WorldToScreenPoint(ahead + cam->transform().up() * halfHeight).y, 960.0f,
                0.05f);
}

TEST_F(CameraTest, RayThroughAScreenPointStartsAtTheNearPlaneAndMeetsTheGroundThere) {
    const glm::vec2 screen(100, 700);
    const Ray ray = cam->ScreenPointToRay(screen);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    EXPECT_NEAR(cam->WorldToViewportPoint(ray.origin).z, cam->nearClipPlane, 1e-3f);
    // The ground point below divides by this value; a ray that is level or rising has no ground
    // hit in front of it.
    ASSERT_LT(ray.direction.y, 0.0f);
    // Solves origin.y + t * direction.y = 0 for t, the distance to the plane y = 0.
    const glm::vec3 ground = ray.GetPoint(-ray.origin.y / ray.direction.y);
    const glm::vec3 back = cam->WorldToScreenPoint(ground);
    EXPECT_NEAR(back.x, screen.x, 0.05f);
    EXPECT_NEAR(back.y, screen.y, 0.05f);
}

TEST_F(CameraTest, MatricesAgreeWithThePointConversions) {
    const glm::vec3 world(-280, 3, 240);
    const glm::vec4 clip =
        cam->projectionMatrix() * cam->worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec3 viewport = cam->WorldToViewportPoint(world);
    // Dividing by w gives -1 to 1; halving and adding 0.5 brings it to the viewport's 0 to 1.
    EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
    EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);
    // In a perspective projection w carries the view depth, which is what the viewport point holds
    // in z.
    EXPECT_NEAR(clip.w, viewport.z, 1e-2f);
}

}  // namespace
}  // namespace tf
