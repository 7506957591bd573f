#pragma once

#include <vector>

#include "game/core/MsgValue.h"
#include "game/world/office/BaseClickProxy.h"

namespace game {

// The garage of the advertisement vehicles: one parked vehicle per slot waits while its slot is
// free; a tap opens the hire-truck window. Its hand points at it once the cranes have piled up
// wood, until the player has tapped it once.
class AdCarViewProxy : public BaseClickProxy {
  public:
    std::vector<tf::Handle<tf::GameObject>> adChildList;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClickEvent() override;
    void OpenTargetWindow() override;
    void Refresh();

  private:
    void OnWoodInputGanrycrane(MsgArgs args);
    void OnRefreshAdVehicleView(MsgArgs);
};

}  // namespace game
