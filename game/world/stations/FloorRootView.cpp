/*
 * Turns the marked spots under a world's root into station views and routes station data to them.
 * The constructor gathers the BuildingProxy markers, fetches a station object for each distinct
 * type and makes its view through CreateFloorView(). floorViewList owns the views; the maps only
 * point into it. SetData() then binds stations to views by child type, and ClearData() unbinds
 * them but keeps the views for the next world.
 */
#include "game/world/stations/FloorRootView.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/ObjectPool.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/FloorMgr.h"
#include "game/world/stations/BuildingProxy.h"
#include "game/world/stations/FloorView.h"
#include "game/world/stations/crane/FloorGantrycraneView.h"
#include "game/world/stations/fabrication/FloorFabricationmachineView.h"
#include "game/world/stations/lumberyard/FloorLumberyardsView.h"

namespace game {

FloorRootView::FloorRootView(tf::GameObject* root, tf::GameObject* parent, int worldId)
    : WorldID(worldId), root_(root) {
    if (root == nullptr) {
        return;
    }
    std::vector<BuildingProxy*> proxies;
    root->GetComponentsInChildren<BuildingProxy>(proxies, true);
    root->SetParent(parent, false);
    for (BuildingProxy* proxy : proxies) {
        // If two spots share a type, the type keeps its first place in the order but the later
        // proxy replaces the earlier one.
        if (!buidingProxyDic.contains(proxy->BuildingType)) {
            proxyOrder_.push_back(proxy->BuildingType);
        }
        buidingProxyDic[proxy->BuildingType] = proxy;
    }
    for (FloorChildType type : proxyOrder_) {
        BuildingProxy* proxy = buidingProxyDic[type];
        const std::string name = fmt::format("{}_{}", EnumName(proxy->BuildingType), worldId);
        const std::string folder = fmt::format("Floor/{}", EnumName(proxy->FloorType));
        tf::GameObject* spot = &proxy->gameObject();
        tf::GameObject* item = ObjectPool::Instance().GetGO(folder, name, spot, true);
        if (item == nullptr) {
            continue;  // the pool logged the missing station object
        }
        item->transform().SetLocalPosition(glm::vec3(0.0f));
        item->transform().SetLocalScale(glm::vec3(1.0f));
        item->transform().SetLocalEulerAngles(glm::vec3(0.0f));
        creating_ = proxy;
        // The right side of the assignment is evaluated first, so CreateFloorView() does not find
        // a null entry for this type and take it for an existing view.
        floorViewDic[type] = CreateFloorView(proxy->FloorType, type, item);
        creating_ = nullptr;
    }
}

FloorRootView::~FloorRootView() = default;

FloorView* FloorRootView::CreateFloorView(FloorType floorType, FloorChildType childType,
                                          tf::GameObject* item) {
    // One view per child type: a repeated call returns the existing view and ignores the item
    // passed in.
    if (auto it = floorViewDic.find(childType); it != floorViewDic.end()) {
        return it->second;
    }
    std::unique_ptr<FloorView> view;
    switch (floorType) {
        case FloorType::Fabricationmachine:
            view = std::make_unique<FloorFabricationmachineView>(item, childType);
            break;
        case FloorType::Gantrycrane:
            view = std::make_unique<FloorGantrycraneView>(item, childType);
            break;
        default:
            view = std::make_unique<FloorLumberyardsView>(item, childType);
            break;
    }
    FloorView* raw = view.get();
    floorViewList.push_back(std::move(view));
    // creating_ is set only while the constructor loop runs, so a view made by a call from
    // elsewhere is not moved under a spot.
    if (creating_ != nullptr) {
        raw->SetParent(&creating_->gameObject());
    }
    floorViewDic[childType] = raw;
    return raw;
}

void FloorRootView::SetData(int worldID) {
    for (FloorInfo* info : FloorMgr::Instance().GetWorldFloors(worldID)) {
        const auto it = floorViewDic.find(info->floorChildType);
        if (it == floorViewDic.end()) {
            tf::LogError(
                fmt::format("floorViewDic is null! Type:{}", EnumName(info->floorChildType)));
            continue;
        }
        // Entries are only added here, so those of the previous world stay until ClearData()
        // empties the map.
        auto& byId = floorIDDic[info->floorType];
        it->second->SetData(info);
        byId[info->id] = it->second;
    }
}

void FloorRootView::ClearData() {
    for (auto& view : floorViewList) {
        view->ClerData();
    }
    floorIDDic.clear();
}

void FloorRootView::Update(float speed) {
    for (auto& view : floorViewList) {
        view->Update(speed);
    }
}

}  // namespace game
