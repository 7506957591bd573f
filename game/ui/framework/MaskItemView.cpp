#include "game/ui/framework/MaskItemView.h"

#include "engine/scene/GameObject.h"

namespace game {

void MaskItemView::SetData(tf::GameObject& winTR) {
    tf::GameObject* item = ItemGO.get();
    if (item == nullptr) {
        return;
    }
    item->SetLayerRecursively(winTR.layer());
    item->SetName("Mask");
    item->SetParent(winTR.parent(), false);
    // The mask takes the window's place and the window moves one up: the mask draws right
    // behind it and above everything before it.
    const int index = winTR.GetSiblingIndex();
    item->SetSiblingIndex(index);
    winTR.SetSiblingIndex(item->GetSiblingIndex() + 1);
    State = UIMaskState::Use;
    item->SetActive(true);
}

void MaskItemView::ClearData() {
    State = UIMaskState::None;
    if (tf::GameObject* item = ItemGO.get()) {
        item->SetActive(false);
    }
}

}  // namespace game
