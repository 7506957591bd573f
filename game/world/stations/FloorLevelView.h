#pragma once

#include "engine/scene/Handle.h"

namespace tf {
class GameObject;
class Transform;
}  // namespace tf

namespace game {

class FloorView;

// One level model of a station (a direct child of "Item/Level"): hidden until its appearance
// level is the one shown.
class FloorLevelView {
  public:
    FloorLevelView(tf::GameObject* model, int level, FloorView* owner);
    virtual ~FloorLevelView() = default;

    virtual void SetData();
    virtual void ClearData();
    virtual void SetAdState(bool) {}
    virtual tf::GameObject* GetUseObj() const { return ItemGO.get(); }

    bool IsActive() const { return isActive; }
    int Level() const { return level_; }
    tf::GameObject* Item() const { return ItemGO.get(); }
    FloorView* Owner() const { return floorView; }

  protected:
    tf::Handle<tf::GameObject> ItemGO;
    int level_ = 1;
    bool isActive = false;
    FloorView* floorView = nullptr;
};

}  // namespace game
