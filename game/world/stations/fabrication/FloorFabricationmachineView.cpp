#include "game/world/stations/fabrication/FloorFabricationmachineView.h"

namespace game {

void FloorFabricationmachineView::SetData(FloorInfo* info) {
    FloorView::SetData(info);
    RefreshLevel(false);
    Refresh();
}

}  // namespace game
