#pragma once

#include <vector>

namespace game {

struct LaneFloor {
    int lineId = 0;
    bool unlocked = false;
};

// The current world's logging yards as lanes: lane number (the yard's Childid) and whether
// the yard is unlocked (its lane is open).
class LaneFloors {
  public:
    static std::vector<LaneFloor> CurrentWorld();
};

}  // namespace game
