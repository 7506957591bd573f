/*
 * Turns a short, steady mouse press on a scene collider into a call of the detector's
 * OnClickEvent. Every detector polls the mouse in its own Update, and they share one cached
 * raycast result to learn which of them was hit. Press and release are judged separately, with
 * pressed_ carrying the state between them.
 */
#include "game/world/stations/SceneClickProxy.h"

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/core/ToolMgr.h"

namespace game {
namespace {

struct PointerHit {
    // No real frame has number -1, so the first lookup always casts.
    std::int64_t frame = -1;
    glm::vec2 position{0.0f};
    tf::Handle<SceneClickProxy> proxy;
};

PointerHit& Cache() {
    static PointerHit hit;
    return hit;
}

SceneClickProxy* CastFor(glm::vec2 screen) {
    const tf::Camera* camera = tf::Camera::main();
    tf::PhysicsWorld* physics = tf::PhysicsWorld::Current();
    if (camera == nullptr || physics == nullptr) {
        return nullptr;
    }
    const tf::Ray ray = camera->ScreenPointToRay(screen);
    tf::RaycastHit hit;
    // The ray ends at the camera's far plane, so colliders too distant to be drawn take no taps.
    if (!physics->Raycast(ray.origin, ray.direction, hit, camera->farClipPlane)) {
        return nullptr;
    }
    // The nearest detector at or above the collider's object takes the tap.
    for (tf::GameObject* go = hit.gameObject(); go != nullptr; go = go->parent()) {
        if (auto* proxy = go->GetComponent<SceneClickProxy>();
            proxy != nullptr && proxy->isActiveAndEnabled()) {
            return proxy;
        }
    }
    return nullptr;
}

}  // namespace

SceneClickProxy* SceneClickProxy::UnderPointer(glm::vec2 screenPosition) {
    PointerHit& cache = Cache();
    const std::int64_t frame = tf::Time::frameCount();
    // Ten detectors checking the same press cost one raycast. A miss is cached too.
    if (cache.frame != frame || cache.position != screenPosition) {
        cache.frame = frame;
        cache.position = screenPosition;
        cache.proxy = tf::Handle<SceneClickProxy>(CastFor(screenPosition));
    }
    return cache.proxy.get();
}

void SceneClickProxy::Update() {
    if (tf::Input::GetMouseButtonDown(0)) {
        const glm::vec2 p = tf::Input::mousePosition();
        // A press that lands elsewhere clears the flag.
        pressed_ = UnderPointer(p) == this;
        if (pressed_) {
            time = tf::Time::time();
            downPos = p;
        }
    }
    if (!pressed_ || !tf::Input::GetMouseButtonUp(0)) {
        return;
    }
    // Cleared before the checks, so a rejected release also ends the press.
    pressed_ = false;
    const bool quick = tf::Time::time() - time < kMaxPressSeconds;
    const bool still = glm::distance(tf::Input::mousePosition(), downPos) <= kMaxMovePixels;
    if (quick && still && !ToolMgr::IsPointerOverUI() && OnClickEvent) {
        OnClickEvent();
    }
}

}  // namespace game

TF_REGISTER_COMPONENT_NAMED(game::SceneClickProxy, "SceneClickProxy")
