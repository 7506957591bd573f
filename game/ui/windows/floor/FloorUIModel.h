#pragma once

#include "game/data/RefEnums.h"
#include "game/ui/windows/floor/FloorPanelShown.h"

namespace game {

class FloorInfo;

// The station panel's rules for one station: when it shows, what its hint says, and what the
// opened panel reads from the station's record. The kind decides the extras: the crane's
// advertisement boost and the machine's product looks.
class FloorUIModel {
  public:
    static constexpr const char* MAX_TEXT = "Max";

    void SetData(FloorInfo* info);
    void ClearData();
    FloorInfo* Info() const { return floorInfo; }
    bool IsAdPanel() const;
    bool IsSwitchPanel() const;

    void Refresh();
    void RefreshTime();
    void RefreshUpgradeTip();
    void RefreshUI();
    void Open();
    void Close();
    bool IsOpen() const { return shown.open; }

    // Buttons. Each returns whether the record changed.
    bool OnClickUpgrade();
    void OnClickNextItem();
    void OnClickBackItem();

    const FloorPanelShown& Shown() const { return shown; }

  private:
    void UpdataLevelDase();
    void UpdateLevelAndStageUI();
    void UpdateUpgradeButtonsUI();
    void UpdateMoneyAndProgressUI();
    void UpdateStarsUI();
    void RefreshArrows();

    FloorInfo* floorInfo = nullptr;
    FloorPanelShown shown;
};

}  // namespace game
