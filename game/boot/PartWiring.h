#pragma once

namespace game::boot {

// Connects the parts that must not include each other (world and ui, the economy and what
// shows it) for one session. The game and the test harness both start through GameSession,
// which calls these, so tests run with the wiring the game runs.
//
// A part that needs a service from a part beside or above it (open a window, spawn an effect,
// play a sound) declares it as a std::function member of its own manager or links object; the
// rows here fill it (HudWiring.cpp for the main screen). News goes the other way, on the bus.
// The state machine (boot/) opens its windows through the window manager by class.
void WireParts();
// Puts every link back, so the next session (or test) starts from the defaults.
void UnwireParts();

}  // namespace game::boot
