#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Routine.h"
#include "engine/scene/ComponentKind.h"
#include "engine/scene/Object.h"

namespace tf {

class GameObject;
class Transform;
class Collider;
class ComponentList;
struct Collision;

// The per-frame hooks. A component takes part only in the ones its type overrides (read from
// the type when it is made by AddComponent or by the prefab loader); it may switch one off while
// it has nothing to do and on again, as an engine's nodes switch their processing.
enum class Tick : std::uint8_t { Update = 1 << 0, LateUpdate = 1 << 1, FixedUpdate = 1 << 2 };
using TickMask = std::uint8_t;
inline constexpr TickMask kAllTicks = 0b111;

// Behaviour attached to a game object. The scene calls the lifecycle hooks:
//   Awake (once, when the object is first active) → OnEnable → Start (before the first Update)
//   → Update / LateUpdate each frame, FixedUpdate each fixed step → OnDisable → OnDestroy.
// Only components whose object is active in the hierarchy and that are enabled get ticks; the
// scene keeps them in tick lists, so objects that do not tick cost nothing per frame.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    ComponentKind kind() const { return kind_; }

    GameObject& gameObject() const { return *owner_; }
    // False only for a component not yet added to an object (the prefab loader's probes).
    bool attached() const { return owner_ != nullptr; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyPending() const { return destroyPending_; }

    bool ticking(Tick tick) const { return (ticks_ & static_cast<TickMask>(tick)) != 0; }
    // Takes effect at once; a component switched on during a tick walk joins the next one.
    void SetTicking(Tick tick, bool on);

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

  protected:
    // For the engine's kinds (ComponentKind): called from the type's constructor.
    void SetKind(ComponentKind kind) { kind_ = kind; }

  private:
    friend class GameObject;
    friend class Scene;
    friend class ComponentList;
    template <class T, class... Args>
    friend std::unique_ptr<T> MakeComponent(Args&&... args);

    // Places in the scene's lists: one per tick, then the list of the component's kind.
    static constexpr std::size_t kKindListPlace = 3;
    std::array<std::int32_t, 4> listPlaces_{-1, -1, -1, -1};
    GameObject* owner_ = nullptr;
    // A component made without its type known (not through MakeComponent) takes every tick.
    TickMask ticks_ = kAllTicks;
    // The ticks the scene has counted this component in (for the room in its lists).
    TickMask countedTicks_ = 0;
    ComponentKind kind_ = ComponentKind::None;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyPending_ = false;
};

namespace detail {
// Whether T (or a base between it and Component) overrides a tick hook. A hook T hides from
// view (a private override) counts as overridden: ticking it needlessly is safe, missing it not.
template <class T>
constexpr TickMask TicksOf() {
    TickMask mask = 0;
    if constexpr (!requires { &T::Update; }) {
        mask |= static_cast<TickMask>(Tick::Update);
    } else if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) {
        mask |= static_cast<TickMask>(Tick::Update);
    }
    if constexpr (!requires { &T::LateUpdate; }) {
        mask |= static_cast<TickMask>(Tick::LateUpdate);
    } else if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) {
        mask |= static_cast<TickMask>(Tick::LateUpdate);
    }
    if constexpr (!requires { &T::FixedUpdate; }) {
        mask |= static_cast<TickMask>(Tick::FixedUpdate);
    } else if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) {
        mask |= static_cast<TickMask>(Tick::FixedUpdate);
    }
    return mask;
}
}  // namespace detail

// Makes a component that takes the ticks its type overrides (and no others), keeping any tick
// its constructor switched off.
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Component&>(*component).ticks_ &= detail::TicksOf<T>();
    return component;
}

}  // namespace tf
