/*
 * Carries a log from the throw to its rest at the crane. In the air it is moved by a tween; in the
 * water OnFixedUpdate sets the rigidbody's velocity. SetData must come first, since it resets the
 * flags and lays out the lane; after that ChangeState switches the body between kinematic and
 * simulated. Physics events arrive through the proxy: the end trigger sets _isIdle, which swaps
 * lane steering for HandleIdleState until Stop parks the log. The scene parts are held by handles
 * and looked up on use, and the tween callbacks capture this, so KillTweens runs before reuse and
 * destruction.
 */
#include "game/world/river/WaterWood.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/ObjectPool.h"
#include "game/core/Send.h"
#include "game/core/ToolMgr.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/WorldMgr.h"
#include "game/world/river/WaterWoodProxy.h"
#include "game/world/river/WoodManager.h"

namespace game {

WaterWood::WaterWood(tf::GameObject* itemGO) : itemGo(itemGO) {
    WaterPoints.reserve(16);
    waterDistances_.reserve(16);
    arcPoints_.reserve(8);
    if (itemGO == nullptr) {
        return;
    }
    rigidBody = itemGO->GetComponent<tf::Rigidbody>();
    capsuleCollider = itemGO->GetComponent<tf::CapsuleCollider>();
    if (tf::GameObject* fx = itemGO->Find("FX_Trail")) {
        trail = fx->GetComponent<tf::TrailRenderer>();
    }
    WaterWoodProxy* proxy = itemGO->GetComponent<WaterWoodProxy>();
    if (proxy == nullptr) {
        proxy = itemGO->AddComponent<WaterWoodProxy>();
    }
    waterWoodProxy = proxy;
    proxy->SetWaterWood(this);
    proxy->TriggerEnterEvent = [this](const tf::Collider& other) { OnTriggerEnter(other); };
    proxy->ColliderEnterEvent = [this](const tf::Collision& c) { OnCollisionEnter(c); };
    woodLayer_ = tf::Layers::NameToLayer("WatetWood");
    wallLayer_ = tf::Layers::NameToLayer("Wall");
}

// The proxy sits on the scene object and may outlive this record, so its callbacks, which capture
// this, are taken off here.
WaterWood::~WaterWood() {
    KillTweens();
    if (WaterWoodProxy* proxy = waterWoodProxy.get()) {
        proxy->TriggerEnterEvent = nullptr;
        proxy->ColliderEnterEvent = nullptr;
        proxy->SetWaterWood(nullptr);
    }
}

tf::Transform* WaterWood::Trans() const {
    tf::GameObject* go = itemGo.get();
    return go != nullptr ? &go->transform() : nullptr;
}

tf::GameObject* WaterWood::ItemGO() const {
    return itemGo.get();
}

tf::Rigidbody* WaterWood::Body() const {
    return rigidBody.get();
}

glm::vec3 WaterWood::Position() const {
    const tf::Transform* t = Trans();
    return t != nullptr ? t->position() : glm::vec3(0.0f);
}

void WaterWood::SetData(const glm::vec3& position, FloorChildType childType,
                        std::span<const glm::vec3> waterPoints, bool isAtor) {
    tf::GameObject* go = itemGo.get();
    if (go == nullptr) {
        return;
    }
    // A shrink or throw left from the last use would go on moving or hiding the log after the
    // reset, so tweens go first.
    KillTweens();
    CreationTime = static_cast<float>(tf::Time::time());
    go->SetActive(true);
    go->transform().SetLocalScale(glm::vec3(1.0f));
    go->transform().SetPosition(position);
    currentProgress = 0.0f;
    WaterPoints.assign(waterPoints.begin(), waterPoints.end());
    // Running distances are measured on the ground plane, ignoring height: points at (0, 0), (-3,
    // 4) and (-3, 10) give 0, 5 and 11. There must be one entry for each of WaterPoints, as
    // DistanceAlongLane and GetMoveDirection index both together.
    waterDistances_.clear();
    for (std::size_t i = 0; i < WaterPoints.size(); ++i) {
        waterDistances_.push_back(
            i == 0 ? 0.0f
                   : waterDistances_.back() +
                         glm::distance(glm::vec2(WaterPoints[i - 1].x, WaterPoints[i - 1].z),
                                       glm::vec2(WaterPoints[i].x, WaterPoints[i].z)));
    }
    ChildType = childType;
    SetKinematic(false);
    if (tf::CapsuleCollider* c = capsuleCollider.get()) {
        c->SetEnabled(true);
    }
    // Coming from None, this makes the body kinematic, so physics does not pull on the log while
    // the throw tween moves it.
    ChangeState(WoodState::Idle);
    IsActive = true;
    IsFloating = false;
    IsMoveEnd = false;
    _isIdle = false;
    IsClose = true;
    ShowTrail(false);
    if (isAtor) {
        GoToWater();
    } else {
        IsActive = true;
        ChangeState(WoodState::InWater);
    }
}

void WaterWood::GoToWater() {
    if (WaterPoints.empty()) {
        tf::LogError("WaterWood: Missing water points for wood movement");
        return;
    }
    tf::Transform& t = itemGo->transform();
    const glm::vec3 start = t.position();
    ToolMgr& tools = ToolMgr::Instance();
    // In the Truck world a log may land from 1 unit upstream of the lane's head to 10 units down
    // it; elsewhere within half a unit either way.
    const bool truck = WorldMgr::Instance().GetCurrentWorldType() == WorldType::Truck;
    const float rx = truck ? tools.Range(-10.0f, 1.0f) : tools.Range(-0.5f, 0.5f);
    const float rz = tools.Range(-0.5f, 0.5f);
    // The spread runs down the lane (negative rx is downstream) and across it, so a log lands
    // in its own water however the lane's head is turned.
    const glm::vec3 landing = LaneLanding(-rx, rz);
    // The arc ends 5 units over the landing point; Buoyancy then brings the log down, at 5 * 4 =
    // 20 units per second at first on a level lane.
    const glm::vec3 end(landing.x, landing.y + 5.0f, landing.z);
    const glm::vec3 mid = (start + end) * 0.5f + glm::vec3(0.0f, 5.0f, 0.0f);
    if (tf::TrailRenderer* tr = trail.get()) {
        tr->Clear();
    }
    ShowTrail(true);
    tools.Bezier(start, mid, end, 5.0f, arcPoints_);
    tf::PathOptions options;
    options.type = tf::PathType::Linear;
    options.resolution = 10;
    moveTween_ =
        tf::DOPath(t, arcPoints_, THROW_TIME, options).SetEase(tf::Ease::Linear).OnComplete([this] {
            OnThrowLanded();
        });
}

// Walks the lane stretch by stretch, using up `along`. On stretches of 4 and 6 units, 7 skips the
// first and lands 3 units into the second.
glm::vec3 WaterWood::LaneLanding(float along, float across) const {
    glm::vec3 at = WaterPoints.front();
    glm::vec3 dir(-1.0f, 0.0f, 0.0f);
    float left = along;
    for (std::size_t i = 0; i + 1 < WaterPoints.size(); ++i) {
        const glm::vec3 a = WaterPoints[i];
        const glm::vec3 b = WaterPoints[i + 1];
        const float seg = glm::distance(a, b);
        if (seg < 1e-4f) {
            continue;
        }
        dir = (b - a) / seg;
        if (left <= seg || i + 2 == WaterPoints.size()) {
            at = a + dir * std::clamp(left, 0.0f, seg);
            break;
        }
        left -= seg;
    }
    // A negative distance goes upstream of the head, on the line of the first stretch.
    if (left < 0.0f) {
        at = WaterPoints.front() + dir * left;
    }
    // A quarter turn of the heading on the ground plane: (-1, 0, 0) gives (0, 0, 1). The tiny
    // offset keeps normalize from dividing by zero when the heading is vertical.
    const glm::vec3 side =
        glm::normalize(glm::vec3(dir.z, 0.0f, -dir.x) + glm::vec3(1e-6f, 0.0f, 0.0f));
    return at + side * across;
}

void WaterWood::OnThrowLanded() {
    IsActive = true;
    ChangeState(WoodState::InWater);
    tf::Transform& t = itemGo->transform();
    if (WorldMgr::Instance().GetCurrentWorldType() == WorldType::Truck) {
        Send::SendMsg(SendType::playSprayFx, {t.position() + glm::vec3(0.0f, 0.5f, 0.0f)});
    }
    // The scale is already 1, so this tween serves as a timer: 0.4 seconds after landing the trail
    // goes off and the camera tutorial may advance.
    scaleTween_ = tf::DOScale(t, glm::vec3(1.0f), 0.1f).SetDelay(0.3f).OnComplete([this] {
        ShowTrail(false);
        TutorialMgr& tutorial = TutorialMgr::Instance();
        if (tutorial.IsEqualsTutorial(TutorialType::LookAtWatetWood)) {
            Send::SendMsg(SendType::StartCameraLookat, {Trans(), 15.0f});
            tutorial.NextTutorial();
        }
    });
}

void WaterWood::ChangeState(WoodState newState) {
    if (newState == _state) {
        return;
    }
    // The floating flags are dropped on leaving InWater, before the new state sets its own.
    if (_state == WoodState::InWater) {
        IsMoving = false;
        IsFloating = false;
    }
    _state = newState;
    switch (newState) {
        case WoodState::None:
            Clear(false);
            break;
        case WoodState::Idle:
            SetKinematic(true);
            break;
        case WoodState::InWater:
            SetKinematic(false);
            IsMoving = true;
            IsFloating = true;
            _lastPosition = Position();
            _idleTimer = 0.0f;
            IsMoveEnd = false;
            if (tf::Rigidbody* rb = rigidBody.get()) {
                rb->Sleep();
            }
            break;
        case WoodState::InTransit:
            SetKinematic(true);
            IsFloating = false;
            break;
        case WoodState::Processing:
            break;
    }
}

void WaterWood::OnFixedUpdate(float speedMultiplier) {
    if (!IsActive || !IsFloating || _state != WoodState::InWater) {
        return;
    }
    if (_isIdle) {
        HandleIdleState();
        return;
    }
    if (IsMoveEnd) {
        return;
    }
    tf::Rigidbody* rb = rigidBody.get();
    if (rb == nullptr) {
        return;
    }
    const glm::vec3 p = Position();
    const glm::vec3 direction = GetMoveDirection(p);
    const float speed = moveSpeed * speedMultiplier;
    // The vertical speed is replaced outright, so falling speed does not build up. The direction
    // is normalized with height included: a log 5 units above a target 10 units ahead gets 0.89 of
    // the speed along the ground.
    rb->SetVelocity(glm::vec3(direction.x * speed, Buoyancy(p.y), direction.z * speed));
}

float WaterWood::DistanceAlongLane(const glm::vec3& p) const {
    // The distance down the lane of the point of the lane nearest to p; before the head and
    // past the end it runs on along the first and last stretch.
    float best = std::numeric_limits<float>::max();
    float along = 0.0f;
    const std::size_t n = WaterPoints.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const glm::vec3 a(WaterPoints[i].x, 0.0f, WaterPoints[i].z);
        const glm::vec3 b(WaterPoints[i + 1].x, 0.0f, WaterPoints[i + 1].z);
        const float len = waterDistances_[i + 1] - waterDistances_[i];
        // Near-zero stretches, such as repeated points, are skipped because the projection divides
        // by the squared length.
        if (len < 1e-4f) {
            continue;
        }
        const glm::vec3 q(p.x, 0.0f, p.z);
        float t = glm::dot(q - a, b - a) / (len * len);
        // Only the outer ends are left open: a log 3 units before the head of the lane gives -3,
        // not 0.
        const float lo = i == 0 ? -std::numeric_limits<float>::max() : 0.0f;
        const float hi = i + 2 == n ? std::numeric_limits<float>::max() : 1.0f;
        t = std::clamp(t, lo, hi);
        const float d = glm::distance(q, a + (b - a) * t);
        if (d < best) {
            best = d;
            along = waterDistances_[i] + t * len;
        }
    }
    return along;
}

glm::vec3 WaterWood::GetMoveDirection(const glm::vec3& p) const {
    glm::vec3 target(0.0f);
    bool found = false;
    if (WaterPoints.size() >= 2) {
        // The lane's next point more than 5 units downstream of the log leads it, aimed 5 units
        // beyond. (On a lane that runs straight towards -x this is the first point more than
        // 5 units further in -x; following the lane keeps the logs in their channel where it
        // bends.)
        const float s = DistanceAlongLane(p);
        // On points at 0, 20 and 40, a log at 17 passes over the one at 20, since 20 is not above
        // 22, and is led to 5 units beyond 40.
        for (std::size_t j = 0; j < WaterPoints.size(); ++j) {
            if (waterDistances_[j] > s + 5.0f) {
                // The first point can lead only a log still more than 5 units upstream of it; the
                // first stretch then gives the heading.
                const glm::vec3 from = WaterPoints[j == 0 ? 0 : j - 1];
                const glm::vec3 to = WaterPoints[j == 0 ? 1 : j];
                glm::vec3 dir = to - from;
                const float len = glm::length(dir);
                dir = len > 1e-5f ? dir / len : glm::vec3(-1.0f, 0.0f, 0.0f);
                target = WaterPoints[j] + 5.0f * dir;
                found = true;
                break;
            }
        }
    } else if (WaterPoints.size() == 1 && WaterPoints[0].x < p.x - 5.0f) {
        target = WaterPoints[0] + glm::vec3(-5.0f, 0.0f, 0.0f);
        found = true;
    }
    // With no lane point left to lead, the crane's pickup point draws the log in; without a crane
    // the log gets no push along the water.
    if (!found) {
        bool haveCrane = false;
        target = WoodManager::Instance().GetCranePickupPoint(ChildType, haveCrane);
        if (!haveCrane) {
            return glm::vec3(0.0f);
        }
    }
    const glm::vec3 d = target - p;
    const float length = glm::length(d);
    return length > 1e-5f ? d / length : glm::vec3(0.0f);
}

float WaterWood::Buoyancy(float y) const {
    // Logs float: the water holds each one at its lane's surface (no bed to rest on, so a log
    // touches only the lane walls and the other logs).
    const float surface = WaterPoints.empty() ? waterLevel_ : WaterPoints.front().y;
    // A velocity, not a force: a log 0.5 above the surface gets -2. The height of the lane's first
    // point stands for the whole lane.
    return (surface - y) * BUOYANCY;
}

void WaterWood::HandleIdleState() {
    if (tf::Rigidbody* rb = rigidBody.get()) {
        const glm::vec3 v = rb->velocity();
        rb->SetVelocity(glm::vec3(v.x, Buoyancy(Position().y), v.z));
    }
    _idleTimer += tf::Time::fixedDeltaTime();
    // GetIdleWaterMoveSpeed is used here as a time in seconds, the wait between checks.
    if (_idleTimer < WoodManager::Instance().GetIdleWaterMoveSpeed()) {
        return;
    }
    const glm::vec3 p = Position();
    // Measured since the last check, or since entering the water for the first one, so a log that
    // came down the lane gets at least one more wait.
    if (glm::distance(p, _lastPosition) > IDLE_DISTANCE) {
        _idleTimer = 0.0f;
        _lastPosition = p;
    } else {
        Stop();
    }
}

void WaterWood::Stop() {
    TutorialMgr& tutorial = TutorialMgr::Instance();
    if (tutorial.IsEqualsTutorial(TutorialType::IdleLookAtwatetWood)) {
        Send::SendMsg(SendType::StopCameraLookat);
        tutorial.NextTutorial();
    }
    Send::SendMsg(SendType::CheckWoodLimit);
    IsFloating = false;
    IsMoveEnd = true;
    SetKinematic(true);
    ChangeState(WoodState::Idle);
}

void WaterWood::OnTriggerEnter(const tf::Collider& other) {
    if (other.gameObject().CompareTag("EndTrigger")) {
        _isIdle = true;
    }
}

void WaterWood::OnCollisionEnter(const tf::Collision& collision) {
    const int layer = collision.layer();
    if (woodLayer_ >= 0 && layer == woodLayer_) {
        // A knock from another log lifts the IsMoveEnd hold, but OnFixedUpdate still moves only
        // logs in InWater.
        IsFloating = true;
        IsMoveEnd = false;
    } else if (_isIdle && wallLayer_ >= 0 && layer == wallLayer_) {
        // Bumping the wall at the crane means the log is nearly there: check again sooner.
        _idleTimer = 1.0f;
    }
}

void WaterWood::MoveToPoint() {
    IsMoving = false;
    // A log resting in Idle keeps that state; only one still InWater becomes InTransit.
    if (_state == WoodState::InWater) {
        ChangeState(WoodState::InTransit);
    }
    SetKinematic(true);
    IsFloating = false;
}

void WaterWood::DisableCollider() {
    if (tf::CapsuleCollider* c = capsuleCollider.get()) {
        c->SetEnabled(false);
    }
}

void WaterWood::Clear(bool animate) {
    tf::GameObject* go = itemGo.get();
    if (animate && go != nullptr) {
        KillTweens();
        // Set directly, since ChangeState(None) would call back into Clear(false) and hide the log
        // before it had shrunk. Until the 0.2 seconds are over the log counts as Idle and IsActive
        // is left as it was.
        _state = WoodState::Idle;
        isShrinking_ = true;
        ShowTrail(false);
        scaleTween_ = tf::DOScale(go->transform(), glm::vec3(0.0f), 0.2f)
                          .SetEase(tf::Ease::Linear)
                          .OnComplete([this] {
                              if (tf::GameObject* g = itemGo.get()) {
                                  g->SetActive(false);
                              }
                              _state = WoodState::None;
                              isShrinking_ = false;
                              IsActive = false;
                              IsMoving = false;
                          });
        return;
    }
    if (go != nullptr) {
        go->SetActive(false);
    }
    ShowTrail(false);
    _state = WoodState::None;
    IsActive = false;
    IsMoving = false;
}

void WaterWood::ClearData() {
    KillTweens();
    CurrentPath = nullptr;
    WaterPoints.clear();
    waterDistances_.clear();
    if (tf::GameObject* go = itemGo.get()) {
        go->SetActive(false);
        // The scene object goes back under the pool's parent while this record keeps its handle to
        // it, so SetData can start it again.
        go->SetParent(ObjectPool::Instance().GetTrans(), true);
    }
    if (_state != WoodState::None) {
        ChangeState(WoodState::None);
    }
    IsActive = false;
    IsFloating = false;
    IsMoving = false;
    IsClose = true;
}

void WaterWood::SetKinematic(bool kinematic) {
    if (tf::Rigidbody* rb = rigidBody.get(); rb != nullptr && rb->isKinematic() != kinematic) {
        rb->SetIsKinematic(kinematic);
    }
}

void WaterWood::ShowTrail(bool show) {
    if (tf::TrailRenderer* tr = trail.get()) {
        tr->gameObject().SetActive(show);
    }
}

void WaterWood::KillTweens() {
    // Cleared here as well as in the shrink's callback, because a shrink can be cut short.
    isShrinking_ = false;
    if (moveTween_.IsActive()) {
        moveTween_.Kill();
    }
    if (scaleTween_.IsActive()) {
        scaleTween_.Kill();
    }
}

}  // namespace game
