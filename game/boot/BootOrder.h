#pragma once

#include <filesystem>
#include <span>

#include "engine/core/Routine.h"

namespace tf {
class GameObject;
}

// The tables that wire the game's managers into start-up, the ticks and the save point. Each
// manager adds its rows here (BootOrder.cpp, FrameTickOrder.cpp) in the documented order; the
// launch object only walks the tables.
namespace game::boot {

// What a start-up row needs besides the managers before it.
enum class StepNeeds { Nothing, Scene };

struct Step {
    const char* name;
    void (*run)();
    // Views build scene objects when they start; a test of the rules alone, without a scene,
    // runs the table without these rows (the order stays the game's).
    StepNeeds needs = StepNeeds::Nothing;
};

// What one tick passes along its rows: the world speed multiplier, 1 until a row reads it.
struct TickContext {
    float speed = 1.0f;
};

struct TickStep {
    const char* name;
    void (*run)(TickContext& context);
};

struct PauseStep {
    const char* name;
    void (*run)(bool paused);
};

// Components the launch object carries besides the routine runner (the sound player).
struct LaunchComponent {
    const char* name;
    void (*addIfMissing)(tf::GameObject& launch);
};

// Loads the reference tables, one after another; the managers start once it has ended.
tf::Routine LoadReferenceTables();
// Every manager's Init, in the binding order (a manager may rely on all before it).
std::span<const Step> InitLogicSteps();
// After the HUD windows opened on entering Main: the music, then the world.
std::span<const Step> MainStateEntered();
// Whether the camera should show the first station to build (a fresh game in world 1).
bool WantsFirstRunCamera();
// Whether the camera should show the station the tutorial offers (a game quit while a station
// waited to be bought), whose hand may be off the default view.
bool WantsTutorialOfferCamera();

// Per-frame tick in state Main, in order.
std::span<const TickStep> MainFrameTicks();
// Fixed-step tick, in every state.
std::span<const TickStep> FixedStepTicks();

// The save point writes these first (values kept in memory), then sends SaveGame and flushes.
std::span<const Step> BeforeSave();
// Every few seconds while the game runs, just before the store's periodic flush: values that
// age are brought up to date, so a killed process loses at most one interval.
std::span<const Step> PeriodicFlush();
// App paused (true) or resumed (false) for the offline clock: on focus changes and on quit.
std::span<const PauseStep> OfflineClock();
// On quit, after the offline clock and before the save point.
std::span<const Step> OnQuit();

std::span<const LaunchComponent> LaunchComponents();

// Writes the game state as JSON (docs/state-dump.md); false when it could not.
bool WriteStateDump(const std::filesystem::path& file);

}  // namespace game::boot
