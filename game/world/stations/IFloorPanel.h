#pragma once

namespace tf {
class GameObject;
}

namespace game {

class FloorInfo;

// The floor panel a station view drives (built by the interface, which the world may not
// include; boot hands the world a factory for it). Until the panel exists a station has none
// and the calls are skipped.
class IFloorPanel {
  public:
    virtual ~IFloorPanel() = default;
    virtual tf::GameObject* ItemGo() const = 0;
    virtual void SetData(FloorInfo* info) = 0;
    virtual void ClearData() = 0;
    virtual void Refresh() = 0;
    virtual void RefreshTime() = 0;
    virtual void RefreshUI() = 0;
    virtual void RefreshUpgradeTip() = 0;
    virtual void OpenUpgradeUI() = 0;
    // The panel's own tap detection, once per frame while bound.
    virtual void ClickDetect() = 0;
};

}  // namespace game
