/*
 * Switches one station model on and off through a handle, with isActive following the last call
 * even when the model is gone; the constructor hides the model until SetData().
 */
#include "game/world/stations/FloorLevelView.h"

#include "engine/scene/GameObject.h"

namespace game {

FloorLevelView::FloorLevelView(tf::GameObject* model, int level, FloorView* owner)
    : ItemGO(model), level_(level), floorView(owner) {
    if (model != nullptr) {
        model->SetActive(false);
    }
}

void FloorLevelView::SetData() {
    isActive = true;
    if (tf::GameObject* go = ItemGO.get()) {
        go->SetActive(true);
    }
}

void FloorLevelView::ClearData() {
    isActive = false;
    if (tf::GameObject* go = ItemGO.get()) {
        go->SetActive(false);
    }
}

}  // namespace game
