#pragma once

namespace game::boot {

// Connects the main screen to the world it shows: the HUD's questions about the world view,
// the station panels, and the windows the tappable scene objects open.
void WireHud();
void UnwireHud();

}  // namespace game::boot
