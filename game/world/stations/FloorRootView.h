#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "game/data/RefEnums.h"

namespace tf {
class GameObject;
}

namespace game {

class BuildingProxy;
class FloorView;

// The station views of one loop world, built once over its "FloorPoint_{n}" object and bound
// to the stations of whichever world of that loop is current.
class FloorRootView {
  public:
    FloorRootView(tf::GameObject* root, tf::GameObject* parent, int worldId);
    ~FloorRootView();
    FloorRootView(const FloorRootView&) = delete;
    FloorRootView& operator=(const FloorRootView&) = delete;

    void SetData(int worldID);
    void ClearData();
    void Update(float speed);
    FloorView* CreateFloorView(FloorType floorType, FloorChildType childType, tf::GameObject* item);

    int WorldID = 0;
    std::vector<std::unique_ptr<FloorView>> floorViewList;
    std::map<FloorChildType, BuildingProxy*> buidingProxyDic;
    std::map<FloorChildType, FloorView*> floorViewDic;
    std::map<FloorType, std::map<int, FloorView*>> floorIDDic;
    tf::GameObject* Root() const { return root_.get(); }

  private:
    tf::Handle<tf::GameObject> root_;
    std::vector<FloorChildType> proxyOrder_;  // insertion order of buidingProxyDic
    BuildingProxy* creating_ = nullptr;       // the spot whose view is being made
};

}  // namespace game
