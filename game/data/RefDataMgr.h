#pragma once

#include "engine/core/Routine.h"
#include "game/data/BaseRefDataMgr.h"

namespace game {

// Loads every design table of the game, one after another, before any manager starts.
class RefDataMgr : public BaseRefDataMgr<RefDataMgr> {
  public:
    // The boot routine: logs its start, loads the sixteen tables in order (each after the
    // previous has finished), logs its end.
    tf::Routine Init();
    // The same in one call, for tests and tools.
    void LoadAllNow();
    // Empties every table (tests that load more than once).
    static void ClearAll();
};

}  // namespace game
