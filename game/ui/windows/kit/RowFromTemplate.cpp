/*
 * Clones a list's row template under the template's own parent and names the copy by index, so
 * index 3 becomes "Item3".
 */
#include "game/ui/windows/kit/RowFromTemplate.h"

#include <string>

#include "engine/prefab/Prefab.h"
#include "engine/scene/GameObject.h"

namespace game {

tf::GameObject* RowFromTemplate(tf::GameObject* itemTemplate, std::size_t index) {
    if (itemTemplate == nullptr) {
        return nullptr;
    }
    tf::GameObject* go = tf::Instantiate(*itemTemplate, itemTemplate->parent());
    if (go != nullptr) {
        go->SetName("Item" + std::to_string(index));
    }
    return go;
}

}  // namespace game
