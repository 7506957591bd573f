/*
 * Gives a component its switching of ticks and of enabled state, its routine calls and its
 * clean-up. Enabling runs through the owning game object, which calls the hooks, while the owner's
 * scene keeps the lists and tick counts. Routine calls go to the current scheduler with this
 * component as the key, so they can be stopped by name or all together.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace tf {

Component::~Component() {
    // The scene takes components out of its lists when they are disabled, which destruction
    // always does first; this keeps a list from ever holding a freed component regardless.
    if (owner_ != nullptr) {
        owner_->scene().Release(*this);
        for (const std::int32_t place : listPlaces_) {
            if (place >= 0) {
                owner_->scene().Delist(*this);
                break;
            }
        }
    }
}

void Component::SetTicking(Tick tick, bool on) {
    const auto bit = static_cast<TickMask>(tick);
    // From 0b111, switching FixedUpdate (4) off gives 0b011; switching it on again restores 0b111.
    const TickMask next =
        on ? static_cast<TickMask>(ticks_ | bit) : static_cast<TickMask>(ticks_ & ~bit);
    if (next == ticks_) {
        return;
    }
    ticks_ = next;
    if (owner_ != nullptr) {
        owner_->scene().CountIn(*this, ticks_);
    }
    // The count above follows every change, but only a component between OnEnable and OnDisable is
    // enlisted; others wait for RunAwakeAndEnable.
    if (owner_ != nullptr && enabledCalled_) {
        owner_->scene().Enlist(*this);
    }
}

Transform& Component::transform() const {
    return owner_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ != nullptr && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // On an inactive object only the flag changes; RunAwakeAndEnable reads it when the object
    // becomes active.
    if (owner_ == nullptr || !owner_->activeInHierarchy()) {
        return;
    }
    if (enabled) {
        owner_->RunAwakeAndEnable(*this);
    } else {
        owner_->RunDisable(*this);
    }
}

RoutineHandle Component::StartCoroutine(Routine routine, std::string_view name) {
    RoutineScheduler* routines = RoutineScheduler::Current();
    if (routines == nullptr) {
        LogError("StartCoroutine: no routine scheduler is running");
        return {};
    }
    if (owner_ == nullptr || !owner_->activeInHierarchy()) {
        // As in a game engine: an inactive object cannot start routines.
        LogWarning("StartCoroutine: the object is inactive; the routine is not started");
        return {};
    }
    return routines->Start(this, std::move(routine), std::string(name));
}

void Component::StopCoroutine(RoutineHandle handle) {
    if (auto* routines = RoutineScheduler::Current()) {
        routines->Stop(handle);
    }
}

void Component::StopCoroutine(std::string_view name) {
    if (auto* routines = RoutineScheduler::Current()) {
        routines->Stop(this, name);
    }
}

void Component::StopAllCoroutines() {
    if (auto* routines = RoutineScheduler::Current()) {
        routines->StopAll(this);
    }
}

}  // namespace tf
