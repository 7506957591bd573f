/*
 * Ties a stack's log models to its saved count. SetWoodCount changes the number alone, and Refresh
 * then shows that many models from the bottom up. GetTopActiveWood looks at the shown models, so
 * it is current only after a Refresh.
 */
#include "game/world/stackyard/Stack.h"

#include <algorithm>

#include "game/economy/StackData.h"

namespace game {

Stack::Stack(tf::GameObject* item, int stackId) : itemGO(item), id(stackId) {
    if (item == nullptr) {
        return;
    }
    if (tf::GameObject* put = item->Find("PutPoint")) {
        traPut = &put->transform();
    }
    if (tf::GameObject* root = item->Find("WoodRoot")) {
        // Child order is stacking order: Refresh shows the first children first.
        for (int i = 0; i < root->childCount(); ++i) {
            woods.push_back(root->GetChild(i));
        }
    }
}

void Stack::SetData(StackData* data) {
    stackData = data;
    isAtor = false;
}

int Stack::WoodCount() const {
    return stackData != nullptr ? stackData->StackWoodCount() : 0;
}

void Stack::SetWoodCount(int count) {
    if (stackData != nullptr) {
        // Clamped, so a caller that adds to a full stack or takes from an empty one leaves the
        // saved count within 0 to 6.
        stackData->SetStackWoodCount(std::clamp(count, 0, MaxWoodCount));
    }
}

void Stack::Refresh() {
    const int count = WoodCount();
    for (std::size_t i = 0; i < woods.size(); ++i) {
        const bool show = static_cast<int>(i) < count;
        if (woods[i]->activeSelf() != show) {
            woods[i]->SetActive(show);
        }
    }
}

tf::GameObject* Stack::GetTopActiveWood() const {
    for (std::size_t i = woods.size(); i-- > 0;) {
        if (woods[i]->activeSelf()) {
            return woods[i];
        }
    }
    return nullptr;
}

tf::GameObject* Stack::GetTopNoActiveWood() const {
    for (tf::GameObject* wood : woods) {
        if (!wood->activeSelf()) {
            return wood;
        }
    }
    // A full stack still gives a place to aim at; null means it has no models.
    return woods.empty() ? nullptr : woods.back();
}

}  // namespace game
