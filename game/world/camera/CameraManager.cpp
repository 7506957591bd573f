/*
 * Moves the game's camera by easing it toward a target position, rotation and field of view. Init
 * finds or creates the camera, takes its pose as the first targets and subscribes to the messages.
 * Drags, pinches, the wheel and the Move calls change just the targets, and Update does the
 * easing. The CameraLookPos message instead starts tweens that write to the camera itself, so
 * Update copies the tweened values back into the targets. While an object is followed, Follow
 * takes the place of the input reading.
 */
#include "game/world/camera/CameraManager.h"
#include "game/economy/TutorialMgr.h"

#include "game/world/camera/SmoothDamp.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/Send.h"
#include "game/core/ToolMgr.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/WorldMgr.h"
#include "game/world/WorldLinks.h"
#include "game/world/stations/FloorViewMgr.h"

namespace game {
namespace {

// Compared with a squared distance, so it stands for a move of 0.00001 units.
constexpr float kMovedEpsilon = 1e-10f;

// Brings each angle into one turn, so current and target rotation are compared on the same scale:
// 725 becomes 5, and -30, whose sign fmod keeps, becomes 330.
glm::vec3 Wrap360(glm::vec3 e) {
    for (int i = 0; i < 3; ++i) {
        e[i] = std::fmod(e[i], 360.0f);
        if (e[i] < 0.0f) {
            e[i] += 360.0f;
        }
    }
    return e;
}

float Dist2(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

CameraManager::CameraManager() = default;
// The registered callbacks are bound to this object, so they have to go before it does.
CameraManager::~CameraManager() {
    Clear();
}

tf::Camera* CameraManager::MainCamera() const {
    return camera_.get();
}

// Can be run again: a live camera is kept and the messages are registered once. The pose is read
// afresh each time, and initialPosition becomes the place that ResetCamera and OnNewWorld return
// to.
void CameraManager::Init() {
    if (camera_.get() == nullptr) {
        camera_ = tf::Camera::main();
    }
    if (camera_.get() == nullptr) {
        // The game's scene has no camera of its own: make the one the whole game looks through.
        tf::GameObject* go = tf::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform().SetPosition(kDefaultPosition);
        go->transform().SetEulerAngles(kDefaultRotation);
        auto* cam = go->AddComponent<tf::Camera>();
        cam->fieldOfView = kDefaultFieldOfView;
        cam->nearClipPlane = 1.0f;
        cam->farClipPlane = 3000.0f;
        camera_ = cam;
    }
    // Targets equal to the current pose keep the first Update from moving the camera.
    tf::Transform& t = camera_->transform();
    targetPosition = t.position();
    targetRotation = Wrap360(t.eulerAngles());
    initialPosition = targetPosition;
    targetFieldOfView = camera_->fieldOfView;
    SetupBoundaries();
    InitMsg();
}

void CameraManager::SetupBoundaries() {
    // Before a WorldMgr exists the Truck areas apply; OnNewWorld picks them again later.
    const WorldType type =
        WorldMgr::Exists() ? WorldMgr::Instance().GetCurrentWorldType() : WorldType::Truck;
    bounds = CameraBounds::ForWorld(type);
}

void CameraManager::InitMsg() {
    if (msgRegistered_) {
        return;
    }
    msgRegistered_ = true;
    Send::RegisterMsg(SendType::CameraToLastLockFloor,
                      BroadcastCallBack::Bind<&CameraManager::OnCameraToLastLockFloor>(this));
    Send::RegisterMsg(SendType::NewWorld,
                      BroadcastCallBack::Bind<&CameraManager::OnNewWorld>(this));
    Send::RegisterMsg(SendType::StartCameraLookat,
                      BroadcastCallBack::Bind<&CameraManager::OnStartCameraLookat>(this));
    Send::RegisterMsg(SendType::StopCameraLookat,
                      BroadcastCallBack::Bind<&CameraManager::OnStopCameraLookat>(this));
    Send::RegisterMsg(SendType::CameraLookPos,
                      BroadcastCallBack::Bind<&CameraManager::OnCameraLookPos>(this));
}

// Can be called repeatedly. When Send is already gone there is nothing to unregister from, so only
// the flag is reset.
void CameraManager::Clear() {
    if (!msgRegistered_ || !Send::Exists()) {
        msgRegistered_ = false;
        return;
    }
    msgRegistered_ = false;
    Send::UnregisterMsg(SendType::CameraToLastLockFloor,
                        BroadcastCallBack::Bind<&CameraManager::OnCameraToLastLockFloor>(this));
    Send::UnregisterMsg(SendType::NewWorld,
                        BroadcastCallBack::Bind<&CameraManager::OnNewWorld>(this));
    Send::UnregisterMsg(SendType::StartCameraLookat,
                        BroadcastCallBack::Bind<&CameraManager::OnStartCameraLookat>(this));
    Send::UnregisterMsg(SendType::StopCameraLookat,
                        BroadcastCallBack::Bind<&CameraManager::OnStopCameraLookat>(this));
    Send::UnregisterMsg(SendType::CameraLookPos,
                        BroadcastCallBack::Bind<&CameraManager::OnCameraLookPos>(this));
}

// Uses the zoom being eased toward, not the one on screen, so the limits fit the final view from
// the start of a zoom.
CameraBounds::Quad CameraManager::OuterArea() const {
    return CameraBounds::Widened(bounds.outer, targetFieldOfView, maxFieldOfView);
}

CameraBounds::Quad CameraManager::InnerArea() const {
    return CameraBounds::Widened(bounds.inner, targetFieldOfView, maxFieldOfView);
}

// Casts the screen point's ray to the plane at yPlaneHeight. Dragging and focusing both work with
// differences between such points. Without a camera the result is the origin.
glm::vec3 CameraManager::GroundPointUnder(const glm::vec2& screen) const {
    const tf::Camera* cam = camera_.get();
    if (cam == nullptr) {
        return glm::vec3(0.0f);
    }
    const tf::Ray ray = cam->ScreenPointToRay(screen);
    return ToolMgr::TruncatedLines(ray.origin, ray.direction, yPlaneHeight);
}

void CameraManager::Update() {
    tf::Camera* cam = camera_.get();
    if (cam == nullptr) {
        return;
    }
    tf::Transform& t = cam->transform();
    // Kept to tell at the end whether this frame moved the camera, whatever moved it in between.
    const glm::vec3 p0 = t.position();
    const float dt = tf::Time::deltaTime();
    // The press that breaks off a follow can also start a drag in this same frame, because the
    // branch below then reads input again.
    if (isDisrupted && tf::Input::GetMouseButtonDown(0) &&
        WorldLinks::Instance().openWindowCount() <= 2) {
        StopTargetFocus();
        isDisrupted = false;
    }
    const bool miniGame = WorldLinks::Instance().isMiniGamePlaying();
    if (isLookingAtTarget) {
        Follow(dt);
    } else {
        if (!CameraIsFovTween()) {
            cam->fieldOfView =
                SmoothDamp(cam->fieldOfView, targetFieldOfView, zoomVelocity, zoomSmoothTime, dt);
        } else {
            // Keeps the target level with the tween, so the easing doesn't pull the zoom back to
            // an old value when the tween ends.
            targetFieldOfView = cam->fieldOfView;
        }
        if (!miniGame) {
            ReadPinch();
            ReadWheel();
        }
        if (CameraIsMoveTween()) {
            // The same for position: otherwise Smooth would work against the tween on its way.
            targetPosition = t.position();
        }
        // Runs before ReadDrag, so a drag measures from the position the camera has just reached,
        // and the target it sets takes effect next frame.
        Smooth(dt);
        if (!miniGame) {
            ReadDrag();
            // A drag may go as far as the outer area; once it is over, the target is held in the
            // inner one and the camera eases back. Mini-games skip this, so their own camera
            // places aren't pulled into the area.
            if (!isDragging) {
                targetPosition = CameraBounds::Clamp(InnerArea(), targetPosition);
            }
        }
    }
    // Camera movement during a mini-game is not reported.
    if (!miniGame && Dist2(t.position(), p0) >= kMovedEpsilon) {
        if (OnCameraMoved) {
            OnCameraMoved();
        }
        Send::SendMsg(SendType::CameraDrag);
    }
}

// Needs a live camera, which Update has checked. A target that has been destroyed ends the follow.
void CameraManager::Follow(float dt) {
    tf::GameObject* target = targetTransform.get();
    if (target == nullptr) {
        StopTargetFocus();
        return;
    }
    // The target is held at the same place on screen at every zoom (a fixed ground offset put
    // a close look's station in the bottom corner): a little below the middle, where a
    // station's panel still fits above it.
    const glm::vec3 p = target->transform().position() + lookAtOffset;
    const glm::vec2 screen = camera_->screenSize();
    const glm::vec3 g = GroundPointUnder({screen.x * 0.5f, screen.y * kFollowScreenHeight});
    const glm::vec3 c = camera_->transform().position();
    // Shifting the camera by p - g brings the ground point g onto p. With the camera at x 10
    // seeing x 40 and the target at x 55, the camera goes to x 25. Height stays as it is, so the
    // zoom comes from the field of view alone.
    targetPosition = {c.x + p.x - g.x, c.y, c.z + p.z - g.z};
    Smooth(dt);
}

// Position and rotation share a smoothing time but keep separate velocities, which SmoothDamp
// carries from frame to frame.
void CameraManager::Smooth(float dt) {
    tf::Transform& t = camera_->transform();
    t.SetPosition(SmoothDamp(t.position(), targetPosition, velocity, moveSmoothTime, dt));
    const glm::vec3 e =
        SmoothDamp(Wrap360(t.eulerAngles()), targetRotation, velocityrot, moveSmoothTime, dt);
    t.SetEulerAngles(e);
}

// Works only with exactly two touches. The second finger's start sets the reference distance, and
// each later move is measured from the previous one, so the zoom follows the fingers step by step.
void CameraManager::ReadPinch() {
    if (tf::Input::touchCount() != 2) {
        isTouchZooming = false;
        return;
    }
    const tf::Touch& a = tf::Input::GetTouch(0);
    const tf::Touch& b = tf::Input::GetTouch(1);
    const float distance = glm::distance(a.position, b.position);
    if (b.phase == tf::TouchPhase::Began) {
        lastTouchDistance = distance;
        isTouchZooming = true;
        // Drops the speed left from an earlier zoom, so the new pinch starts from rest.
        zoomVelocity = 0.0f;
    } else if (isTouchZooming &&
               (b.phase == tf::TouchPhase::Moved || a.phase == tf::TouchPhase::Moved)) {
        const float delta = distance - lastTouchDistance;
        lastTouchDistance = distance;
        // Dividing by the width makes the zoom depend on the share of the screen covered:
        // spreading by a tenth of the width narrows the view by a tenth of pinchZoomSensitivity.
        // The floor of 1 avoids dividing by zero.
        const float width = std::max(1.0f, tf::Input::screenSize().x);
        targetFieldOfView = std::clamp(targetFieldOfView - delta * pinchZoomSensitivity / width,
                                       minFieldOfView, maxFieldOfView);
    }
}

// The desktop stand-ins for a pinch: the wheel and the +/- keys, one step per notch or press.
void CameraManager::ReadWheel() {
    float steps = tf::Input::mouseScrollDelta();
    if (tf::Input::GetKeyDown(tf::Key::Plus)) {
        steps += 1.0f;
    }
    if (tf::Input::GetKeyDown(tf::Key::Minus)) {
        steps -= 1.0f;
    }
    if (steps != 0.0f) {
        // Positive steps narrow the view, which zooms in.
        targetFieldOfView =
            std::clamp(targetFieldOfView - steps * wheelZoomStep, minFieldOfView, maxFieldOfView);
    }
}

void CameraManager::ReadDrag() {
    // Returning here leaves isDragging as it was, so a drag interrupted by a second finger is not
    // yet treated as released.
    if (tf::Input::touchCount() >= 2 || WorldLinks::Instance().openWindowCount() > 2 ||
        CameraIsMoveTween()) {
        return;
    }
    const glm::vec3 camPos = camera_->transform().position();
    const glm::vec2 pointer = tf::Input::mousePosition();
    if (tf::Input::GetMouseButtonDown(0)) {
        isDragging = true;
        dragStartPosition = GroundPointUnder(pointer);
        // Stops any glide still under way, so the ground stays under the finger from the press on.
        targetPosition = camPos;
    } else if (tf::Input::GetMouseButtonUp(0)) {
        isDragging = false;
        targetPosition = CameraBounds::Clamp(InnerArea(), targetPosition);
    } else if (isDragging && tf::Input::GetMouseButton(0)) {
        const glm::vec3 g = GroundPointUnder(pointer);
        // Keeps the ground point first pressed under the pointer. Pressed at x 100, with the
        // pointer now over 90 and the camera at 50, the target is 60, from where the pointer is
        // over 100 again.
        targetPosition = CameraBounds::Clamp(OuterArea(), dragStartPosition + (camPos - g));
    }
}

// Starts a follow; a null target or a missing camera leaves everything as it was. The move tween
// is killed because it would compete with Follow for the camera's position.
void CameraManager::FocusOnTarget(tf::Transform* target, float fov, const glm::vec3& offset) {
    if (target == nullptr || camera_.get() == nullptr) {
        return;
    }
    moveTW.Kill();
    targetTransform = &target->gameObject();
    lookAtOffset = offset;
    isLookingAtTarget = true;
    lookFovTW.Kill();
    tf::Camera* cam = camera_.get();
    lookFovTW = tf::DOValue([cam] { return cam->fieldOfView; },
                            [this](float v) {
                                if (tf::Camera* c = camera_.get()) {
                                    c->fieldOfView = v;
                                }
                            },
                            fov, 0.5f);
    // Update doesn't ease the zoom during a follow, so this matters afterwards: the view then
    // stays at fov instead of returning to an older target.
    targetFieldOfView = fov;
}

// Ends only the following; the target position and zoom keep their last values, and the camera
// eases on from there.
void CameraManager::StopTargetFocus() {
    isLookingAtTarget = false;
    targetTransform.reset();
    // A finger still down goes on dragging from where it is now.
    dragStartPosition = GroundPointUnder(tf::Input::mousePosition());
}

void CameraManager::FocusOn(const glm::vec3& target, const glm::vec2& screenPosition) {
    tf::Camera* cam = camera_.get();
    if (cam == nullptr) {
        return;
    }
    const glm::vec2 screen = cam->screenSize();
    // screenPosition is a fraction of the screen, so (0.5, 0.25) on 1080 by 1920 is the pixel
    // (540, 480). A zero vector stands for the middle.
    const glm::vec2 s =
        glm::dot(screenPosition, screenPosition) < 1e-10f ? screen * 0.5f : screenPosition * screen;
    const glm::vec3 g = GroundPointUnder(s);
    const glm::vec3 c = cam->transform().position();
    // A drag still running would overwrite the new target on the next frame.
    isDragging = false;
    // The chosen screen point ends up over the target plus a fixed (30, -7) on the ground. With
    // the target at x -400, the camera at -300 and the point now over -350, the camera goes to
    // -320.
    targetPosition = {target.x + c.x - g.x + 30.0f, c.y, target.z + c.z - g.z - 7.0f};
    targetFieldOfView = minFieldOfView;
}

// Sets the goal without moving anything; the camera eases there over the next updates. The
// rotation is wrapped because Smooth compares it with wrapped angles.
void CameraManager::SetTargets(const glm::vec3& position, const glm::vec3& rotation, float fov) {
    targetPosition = position;
    targetRotation = Wrap360(rotation);
    targetFieldOfView = fov;
}

void CameraManager::MoveToDefaultPosition() {
    SetTargets(kDefaultPosition, kDefaultRotation, kDefaultFieldOfView);
    isDragging = false;
}

void CameraManager::MoveMiniGamePosition() {
    const bool train =
        WorldMgr::Exists() && WorldMgr::Instance().GetCurrentWorldType() == WorldType::Train;
    // A screen narrower than 9:16 (a tall phone) opens the view up, so it shows as much across
    // as a 9:16 one: the pile and the chopper stay on screen.
    float fov = kMiniGameFieldOfView;
    const tf::Camera* cam = MainCamera();
    const float aspect = cam != nullptr ? cam->aspect() : kMiniGameAspect;
    if (aspect > 0.0f && aspect < kMiniGameAspect) {
        // The width seen goes with tan(fov / 2) times the aspect, and this product is kept
        // constant. At three quarters of the reference aspect the tangent grows by 4/3, which
        // would turn 60 degrees into about 75.
        const float half = std::tan(glm::radians(kMiniGameFieldOfView * 0.5f));
        fov = 2.0f * glm::degrees(std::atan(half * kMiniGameAspect / aspect));
    }
    SetTargets(train ? kMiniGamePositionTrain : kMiniGamePositionTruck, kMiniGameRotation, fov);
    isDragging = false;
}

void CameraManager::MoveMiniGameTreePosition() {
    const bool train =
        WorldMgr::Exists() && WorldMgr::Instance().GetCurrentWorldType() == WorldType::Train;
    SetTargets(train ? kMiniGameTreePositionTrain : kMiniGameTreePositionTruck, kDefaultRotation,
               kMiniGameTreeFieldOfView);
}

// Eases back to the start, whereas OnNewWorld jumps there. The rotation target is left as it is.
void CameraManager::ResetCamera() {
    StopTargetFocus();
    isDragging = false;
    targetPosition = initialPosition;
    targetFieldOfView = kDefaultFieldOfView;
}

void CameraManager::OnCameraToLastLockFloor(MsgArgs) {
    FloorInfo* info = FloorMgr::Instance().GetCurrentUnlockFloorInfo();
    if (info == nullptr) {
        return;
    }
    if (tf::GameObject* panel = FloorViewMgr::Instance().GetFloorUIObj(info)) {
        // The zero vector asks FocusOn for the middle of the screen.
        FocusOn(panel->transform().position(), glm::vec2(0.0f));
    }
}

void CameraManager::OnNewWorld(MsgArgs) {
    SetupBoundaries();
    targetPosition = initialPosition;
    if (tf::Camera* cam = camera_.get()) {
        // Camera and target are set together, and the velocity is cleared below, so the new world
        // opens in place without a glide; only the zoom eases.
        cam->transform().SetPosition(initialPosition);
    }
    velocity = glm::vec3(0.0f);
    targetFieldOfView = kDefaultFieldOfView;
}

// Takes the target's transform, then optionally a field of view and an offset, which default to
// lookFOV and zero. Without a usable transform the message is ignored.
void CameraManager::OnStartCameraLookat(MsgArgs args) {
    tf::Transform* target = nullptr;
    if (args.empty() || !args[0].Get(target) || target == nullptr) {
        return;
    }
    // Update lets a press end the follow only while this is true.
    isDisrupted = TutorialMgr::Instance().IsExceedTutorial(TutorialType::End);
    const float fov = args.size() > 1 ? MsgArg<float>(args, 1, lookFOV) : lookFOV;
    glm::vec3 offset(0.0f);
    if (args.size() > 2) {
        args[2].Get(offset);
    }
    FocusOnTarget(target, fov, offset);
}

void CameraManager::OnStopCameraLookat(MsgArgs) {
    StopTargetFocus();
}

// Takes a position, then optionally a pointer to a callback, a duration and an easing number, in
// that order. Only the position is required.
void CameraManager::OnCameraLookPos(MsgArgs args) {
    tf::Camera* cam = camera_.get();
    glm::vec3 p(0.0f);
    if (cam == nullptr || args.empty() || !args[0].Get(p)) {
        return;
    }
    std::function<void()>* callback = nullptr;
    if (args.size() > 1) {
        args[1].Get(callback);
    }
    float duration = 0.5f;
    if (args.size() > 2) {
        args[2].Get(duration);
    }
    int easing = 0;
    if (args.size() > 3) {
        args[3].Get(easing);
    }
    // The callback is copied because the tween ends long after the message, when the sender's own
    // object may be gone.
    std::function<void()> done = callback != nullptr ? *callback : std::function<void()>();
    // The height comes from cameraLookOffset alone; p.y is not used.
    const glm::vec3 to{p.x + cameraLookOffset.x, cameraLookOffset.y, p.z + cameraLookOffset.z};
    moveTW.Kill();
    moveTW = tf::DOMove(cam->transform(), to, duration).OnComplete([this, done] {
        // Cleared before done runs, so that a callback which starts another look doesn't have its
        // new tween wiped out.
        moveTW = tf::Tween();
        if (done) {
            done();
        }
    });
    // The message numbers easings as the tweening library does, with 0 for its default.
    if (easing > 0) {
        moveTW.SetEase(static_cast<tf::Ease>(easing - 1));
    }
    fovTW.Kill();
    fovTW = tf::DOValue([cam] { return cam->fieldOfView; },
                        [this](float v) {
                            if (tf::Camera* c = camera_.get()) {
                                c->fieldOfView = v;
                            }
                        },
                        lookFOV, duration)
                .OnComplete([this] { fovTW = tf::Tween(); });
    if (easing > 0) {
        fovTW.SetEase(static_cast<tf::Ease>(easing - 1));
    }
}

}  // namespace game
