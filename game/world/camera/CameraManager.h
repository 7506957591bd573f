#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>

#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/core/MsgValue.h"
#include "game/core/Singleton.h"
#include "game/world/camera/CameraBounds.h"

namespace tf {
class Camera;
class Transform;
class GameObject;
}  // namespace tf

namespace game {

// Moves the one scene camera: one-finger drag on the ground plane inside the world's areas,
// pinch, wheel and +/- zoom, following a target, putting a point under the screen centre, and
// flying to a point. Every move is smoothed towards a target position, rotation and zoom.
class CameraManager : public Singleton<CameraManager> {
  public:
    static constexpr glm::vec3 kDefaultPosition{-335.975f, 355.6f, 193.69675f};
    static constexpr glm::vec3 kDefaultRotation{42.215f, 116.196f, 0.0f};
    static constexpr float kDefaultFieldOfView = 15.0f;
    // The chopping run's view: the big tree's spot of the world kind ((90, 0, 64.5) in truck
    // worlds, (37.5, 0, 76) in the train world) 78 units ahead, centred across the screen with
    // its foot a little below the middle, so the tree, its chopper and the pile sit between the
    // run's top bar and its tap hint.
    static constexpr glm::vec3 kMiniGamePositionTruck{45.158f, 48.662f, 105.794f};
    static constexpr glm::vec3 kMiniGamePositionTrain{-7.342f, 48.662f, 117.294f};
    static constexpr glm::vec3 kMiniGameRotation{34.308765f, 132.64136f, 0.0f};
    static constexpr float kMiniGameFieldOfView = 30.0f;  // on a 9:16 screen or a wider one
    static constexpr float kMiniGameAspect = 9.0f / 16.0f;
    // The big tree on offer, seen as from the default view but closer: its lower trunk, where
    // the tap lands and the hand points, in the middle of the screen. Higher up the trunk would
    // put the camera past the edge of the world's area, which would pull it back.
    static constexpr glm::vec3 kMiniGameTreePositionTruck{-246.871f, 355.6f, 230.232f};
    static constexpr glm::vec3 kMiniGameTreePositionTrain{-299.371f, 355.6f, 241.732f};
    static constexpr float kMiniGameTreeFieldOfView = 10.0f;
    // Where a followed target sits, as a fraction of the screen's height from the bottom.
    static constexpr float kFollowScreenHeight = 0.37f;

    CameraManager();
    ~CameraManager();

    void Init();
    void Update();
    void Clear();

    void FocusOnTarget(tf::Transform* target, float fov, const glm::vec3& offset);
    void StopTargetFocus();
    void FocusOn(const glm::vec3& target, const glm::vec2& screenPosition);
    void MoveToDefaultPosition();
    void StopDrag() { isDragging = false; }
    void MoveMiniGamePosition();
    void MoveMiniGameTreePosition();
    void ResetCamera();
    bool CameraIsMoveTween() const { return moveTW.IsActive(); }
    bool CameraIsFovTween() const { return fovTW.IsActive(); }
    bool IsLookingAtTarget() const { return isLookingAtTarget; }

    tf::Camera* MainCamera() const;
    // The ground point (y = yPlaneHeight) under a screen position, in pixels.
    glm::vec3 GroundPointUnder(const glm::vec2& screen) const;
    // The areas in use now (widened by the target zoom).
    CameraBounds::Quad OuterArea() const;
    CameraBounds::Quad InnerArea() const;

    float minFieldOfView = 10.0f;
    float lookFOV = 15.0f;
    float maxFieldOfView = 23.0f;
    float moveSmoothTime = 0.1f;
    float zoomSmoothTime = 0.2f;
    float pinchZoomSensitivity = 20.0f;
    float wheelZoomStep = 1.0f;  // degrees per wheel notch or +/- press
    float yPlaneHeight = 0.0f;
    CameraBounds bounds;
    glm::vec3 targetPosition{0.0f};
    glm::vec3 targetRotation{0.0f};
    glm::vec3 initialPosition{0.0f};
    float targetFieldOfView = 15.0f;
    glm::vec3 velocity{0.0f};
    glm::vec3 velocityrot{0.0f};
    float zoomVelocity = 0.0f;
    bool isDragging = false;
    glm::vec3 dragStartPosition{0.0f};
    bool isTouchZooming = false;
    float lastTouchDistance = 0.0f;
    bool isDisrupted = false;
    glm::vec3 lookAtOffset{0.0f};
    glm::vec3 cameraLookOffset{-356.192f, 355.5976f, 175.6087f};
    std::function<void()> OnCameraMoved;

  private:
    void InitMsg();
    void SetupBoundaries();
    void Follow(float dt);
    void Smooth(float dt);
    void ReadPinch();
    void ReadWheel();
    void ReadDrag();
    void SetTargets(const glm::vec3& position, const glm::vec3& rotation, float fov);
    void OnCameraToLastLockFloor(MsgArgs args);
    void OnNewWorld(MsgArgs args);
    void OnStartCameraLookat(MsgArgs args);
    void OnStopCameraLookat(MsgArgs args);
    void OnCameraLookPos(MsgArgs args);

    tf::Handle<tf::Camera> camera_;
    tf::Handle<tf::GameObject> targetTransform;
    bool isLookingAtTarget = false;
    tf::Tween moveTW;
    tf::Tween fovTW;
    tf::Tween lookFovTW;  // the zoom of a follow
    bool msgRegistered_ = false;
};

}  // namespace game
