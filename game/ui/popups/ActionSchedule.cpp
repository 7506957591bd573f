#include "game/ui/popups/ActionSchedule.h"

#include <algorithm>

namespace game {

void ActionSchedule::AddAction(ActionKey key, int priority, std::function<void()> action) {
    actionQueue.push_back({key, priority, std::move(action)});
    std::stable_sort(actionQueue.begin(), actionQueue.end(),
                     [](const Entry& a, const Entry& b) { return a.priority < b.priority; });
    if (actionQueue.size() == 1 && !isRunning) {
        UseAction();
    }
}

void ActionSchedule::UseAction() {
    if (actionQueue.empty()) {
        return;
    }
    Entry next = std::move(actionQueue.front());
    actionQueue.erase(actionQueue.begin());
    curKey = next.key;
    // Running before the call, so an action that completes at once hands over to the next
    // one instead of leaving the schedule stuck.
    isRunning = true;
    if (next.action) {
        next.action();
    }
}

void ActionSchedule::CompleteCurAction(ActionKey key) {
    if (key != curKey) {
        return;
    }
    isRunning = false;
    curKey = ActionKey::None;
    UseAction();
}

}  // namespace game
