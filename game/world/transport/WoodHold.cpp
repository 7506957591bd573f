/*
 * Keeps a hold's log count and shows it by switching on the first woodCount slots. Land and
 * UnloadOne change the count and refresh the slots, while a waiting action stays stored until the
 * owner calls RunEmptyAction.
 */
#include "game/world/transport/WoodHold.h"

#include <algorithm>

#include "game/core/Send.h"

namespace game {

void WoodHold::Reset() {
    woodCount = 0;
    woodAnimaotrCount = 0;
    loadingProgress = 0.0f;
}

void WoodHold::RefreshSlots() const {
    for (std::size_t k = 0; k < slots.size(); ++k) {
        slots[k]->SetActive(static_cast<int>(k) < woodCount);
    }
}

void WoodHold::Land(int capacity) {
    woodCount = std::min(woodCount + 1, capacity);
    RefreshSlots();
}

bool WoodHold::UnloadOne() {
    // With 5 slots and a count of 6 no slot stands for the top log, so the count drops without a
    // message.
    if (woodCount > 0 && woodCount <= static_cast<int>(slots.size())) {
        Send::SendMsg(SendType::WoodInputStackWood,
                      {slots[static_cast<std::size_t>(woodCount - 1)]});
    }
    woodCount = std::max(0, woodCount - 1);
    RefreshSlots();
    if (woodCount != 0) {
        return false;
    }
    woodAnimaotrCount = 0;
    return true;
}

void WoodHold::SetUnLoadingClear(std::function<void()> action) {
    if (woodCount > 0) {
        NextUnLoadingEvent = std::move(action);
        isNextUnLoadingClear = true;
        return;
    }
    if (action) {
        action();
    }
}

void WoodHold::RunEmptyAction() {
    if (!isNextUnLoadingClear) {
        return;
    }
    // Flag and action are cleared before the call, so the action can register a new one without it
    // being wiped.
    isNextUnLoadingClear = false;
    auto action = std::move(NextUnLoadingEvent);
    NextUnLoadingEvent = nullptr;
    if (action) {
        action();
    }
}

void WoodHold::ForgetEmptyAction() {
    isNextUnLoadingClear = false;
    NextUnLoadingEvent = nullptr;
}

}  // namespace game
