#include "game/world/stations/crane/FloorGantrycraneView.h"

#include "engine/scene/GameObject.h"

namespace game {
namespace {

tf::GameObject* FindNamed(tf::GameObject* root, std::string_view name) {
    if (root == nullptr) {
        return nullptr;
    }
    for (int i = 0; i < root->childCount(); ++i) {
        tf::GameObject* child = root->GetChild(i);
        if (child->name() == name) {
            return child;
        }
        if (tf::GameObject* found = FindNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

FloorGantrycraneView::FloorGantrycraneView(tf::GameObject* item, FloorChildType type)
    : FloorView(item, type), getWoodPoint_(FindNamed(item, "GetWoodPoint")) {}

void FloorGantrycraneView::SetData(FloorInfo* info) {
    FloorView::SetData(info);
    RefreshLevel(false);
    Refresh();
}

tf::Transform* FloorGantrycraneView::GetWoodPoint() const {
    return getWoodPoint_ ? &getWoodPoint_->transform() : nullptr;
}

}  // namespace game
