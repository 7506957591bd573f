/*
 * Sets a panel's height from a row count through its grid layout and leaves its width alone.
 */
#include "game/ui/hud/PanelHeight.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

void SetPanelRows(tf::GameObject* panel, int rows) {
    if (panel == nullptr) {
        return;
    }
    auto* grid = panel->GetComponent<tf::GridLayoutGroup>();
    auto* rect = panel->GetComponent<tf::RectTransform>();
    if (grid == nullptr || rect == nullptr) {
        return;
    }
    // Spacing counts for the last row too: cells 100 high with spacing 10 give 330 for three rows.
    const float height = (grid->cellSize.y + grid->spacing.y) * static_cast<float>(rows);
    rect->SetSizeDelta({rect->sizeDelta().x, height});
}

}  // namespace game
