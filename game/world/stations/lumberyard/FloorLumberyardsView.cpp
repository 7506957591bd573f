#include "game/world/stations/lumberyard/FloorLumberyardsView.h"

namespace game {

void FloorLumberyardsView::SetData(FloorInfo* info) {
    FloorView::SetData(info);
    RefreshLevel(false);
    Refresh();
}

}  // namespace game
