#pragma once

#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/scene/Object.h"

namespace tf {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Behaviour attached to a game object. The scene calls the lifecycle hooks:
//   Awake (once, when the object is first active) → OnEnable → Start (before the first Update)
//   → Update / LateUpdate each frame, FixedUpdate each fixed step → OnDisable → OnDestroy.
// Only components whose object is active in the hierarchy and that are enabled get ticks.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    // False only for a component not yet added to an object (the prefab loader's probes).
    bool attached() const { return owner_ != nullptr; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyPending() const { return destroyPending_; }

    // Routines run once per frame after Update, while this component's object is active.
    RoutineHandle StartCoroutine(Routine routine, std::string_view name = {});
    void StopCoroutine(RoutineHandle handle);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    // The registered type name (prefab content), or empty for unregistered types.
    virtual std::string_view TypeName() const { return {}; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics notifications, raised by the physics world for this component's object.
    virtual void OnTriggerEnter(const Collider&) {}
    virtual void OnTriggerExit(const Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}

  private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyPending_ = false;
};

}  // namespace tf
