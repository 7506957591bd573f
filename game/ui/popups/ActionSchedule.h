#pragma once

#include <functional>
#include <vector>

#include "game/core/Singleton.h"

namespace game {

enum class ActionKey : int { None = 0, OpenOfflineWindow = 1, OpenNewFloorWindow = 2, FlyCoin = 3 };

// Pop-ups that must not overlap (offline earnings, a new station) run one at a time, lowest
// priority number first. The owner of the running action ends it with CompleteCurAction.
class ActionSchedule : public Singleton<ActionSchedule> {
  public:
    void AddAction(ActionKey key, int priority, std::function<void()> action);
    void UseAction();
    void CompleteCurAction(ActionKey key);

    bool isRunning = false;
    ActionKey curKey = ActionKey::None;

    struct Entry {
        ActionKey key;
        int priority;
        std::function<void()> action;
    };
    std::vector<Entry> actionQueue;
};

}  // namespace game
