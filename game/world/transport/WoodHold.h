#pragma once

#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"

namespace game {

// What a truck or a train car carries and how it hands its logs over: the slots that show the
// logs, the logs on board and those taken from a pile (landed or still flying), the wait between
// two logs handled, and the action that waits for the hold to empty.
class WoodHold {
  public:
    // The wait between two logs while the car-speed item runs.
    static constexpr float CAR_SPEED_HANDLING = 0.1f;

    std::vector<tf::GameObject*> slots;
    int woodCount = 0;
    // Logs taken from a pile for this hold: landed or still in the air.
    int woodAnimaotrCount = 0;

    // The wait between two logs: `normal` seconds, or a tenth of a second while the car-speed
    // item runs.
    static float HandlingInterval(bool carSpeed, float normal) {
        return carSpeed ? CAR_SPEED_HANDLING : normal;
    }
    // The wait runs on frame time times the world speed; a log is due once `interval` has
    // passed, and the wait starts again when the owner handles one.
    void AddHandlingTime(float step) { loadingProgress += step; }
    bool HandlingDue(float interval) const { return loadingProgress >= interval; }
    void RestartHandling() { loadingProgress = 0.0f; }

    // Empties the hold without handing anything over.
    void Reset();
    void RefreshSlots() const;
    // A log lands on board, never beyond `capacity`.
    void Land(int capacity);
    // Hands the top log to the stack yard. True when the hold is empty after it (the count of
    // logs taken starts again): the owner updates its own state, then calls RunEmptyAction.
    bool UnloadOne();

    // Runs `action` once the last log on board is unloaded, or at once when empty.
    void SetUnLoadingClear(std::function<void()> action);
    void RunEmptyAction();
    void ForgetEmptyAction();

  private:
    float loadingProgress = 0.0f;
    bool isNextUnLoadingClear = false;
    std::function<void()> NextUnLoadingEvent;
};

}  // namespace game
