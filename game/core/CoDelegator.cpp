/*
 * Static entry points that forward routines to the single runner component.
 */
#include "game/core/CoDelegator.h"

namespace game {

tf::RoutineHandle CoDelegator::Coroutine(tf::Routine routine, std::string_view name) {
    CoDelegator* runner = Instance();
    if (runner == nullptr) {
        // Without a runner the routine is dropped and the caller gets an empty handle.
        return {};
    }
    return runner->StartCoroutine(std::move(routine), name);
}

void CoDelegator::StopCoroutineEx(tf::RoutineHandle handle) {
    // With no runner there is nothing to stop.
    if (CoDelegator* runner = Instance()) {
        runner->StopCoroutine(handle);
    }
}

void CoDelegator::StopCoroutineEx(std::string_view name) {
    if (CoDelegator* runner = Instance()) {
        runner->StopCoroutine(name);
    }
}

}  // namespace game
