#pragma once

#include <string_view>

#include "engine/core/Routine.h"
#include "game/core/SingletonMonoBehavior.h"

namespace game {

// Runs multi-frame routines for code that is not a scene component (managers, records).
// Routines started here keep running whatever happens to the object that asked.
class CoDelegator : public SingletonMonoBehavior<CoDelegator> {
  public:
    static constexpr const char* kName = "CoDelegator";

    // The returned handle can be awaited (co_await handle) to wait for the routine's end.
    static tf::RoutineHandle Coroutine(tf::Routine routine, std::string_view name = {});
    static void StopCoroutineEx(tf::RoutineHandle handle);
    static void StopCoroutineEx(std::string_view name);
};

}  // namespace game
