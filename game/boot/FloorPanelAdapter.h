#pragma once

#include <memory>

#include "engine/scene/Handle.h"
#include "game/world/stations/IFloorPanel.h"

namespace game {

class FloorUI;

// Gives a station view its panel: the interface's FloorUI for the station's kind, laid over
// the screen where the station's label anchor ("Item/FloorUI") is seen. The panel is made on
// first binding, when the station's kind is known.
class FloorPanelAdapter : public IFloorPanel {
  public:
    explicit FloorPanelAdapter(tf::GameObject* anchor);
    ~FloorPanelAdapter() override;

    tf::GameObject* ItemGo() const override { return anchor_.get(); }
    void SetData(FloorInfo* info) override;
    void ClearData() override;
    void Refresh() override;
    void RefreshTime() override;
    void RefreshUI() override;
    void RefreshUpgradeTip() override;
    void OpenUpgradeUI() override;
    void ClickDetect() override;
    FloorUI* Panel() const { return panel_.get(); }

  private:
    void Ensure(const FloorInfo& info);

    tf::Handle<tf::GameObject> anchor_;
    std::unique_ptr<FloorUI> panel_;
};

}  // namespace game
