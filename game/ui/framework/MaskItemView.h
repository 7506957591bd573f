#pragma once

#include "engine/scene/Handle.h"
#include "game/ui/framework/WindowType.h"

namespace tf {
class GameObject;
}

namespace game {

// One pooled dimming mask: put directly behind the window that holds it, hidden when free.
class MaskItemView {
  public:
    explicit MaskItemView(tf::GameObject* item) : ItemGO(item) {}

    tf::Handle<tf::GameObject> ItemGO;
    UIMaskState State = UIMaskState::None;

    // Takes the mask for the window `winTR`: same layer and parent, drawn just behind it.
    void SetData(tf::GameObject& winTR);
    // Frees the mask and hides it.
    void ClearData();
};

}  // namespace game
