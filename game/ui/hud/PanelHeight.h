#pragma once

namespace tf {
class GameObject;
}

namespace game {

// The side panels grow with what they list: height = (grid cell + spacing) x rows, where the
// grid is the panel's own layout group (nothing when it has none).
void SetPanelRows(tf::GameObject* panel, int rows);

}  // namespace game
