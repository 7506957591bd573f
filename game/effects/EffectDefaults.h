#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tf {
class GameObject;
}

// What the pooled effects do with the engine's components and the economy's numbers. The
// managers hold these as replaceable members (ParticleMgr, CoinManager), so a test can put a
// fake in one place; the game keeps the defaults.
namespace game {

// The game's money text: three significant digits with the unit suffix.
std::string DefaultAmountText(double amount);
// The running boosts' profit multiplier; 1 before the economy has started.
float DefaultTotalBoostMul();
// The engine's main camera's object, or nullptr.
tf::GameObject* DefaultMainCamera();
// Plays the particle system on the object's root with its children; how long until the pool
// takes it back: the root's main duration + its longest start lifetime.
std::optional<float> DefaultPlayParticles(tf::GameObject& effect);
// Stops the root's particle system and its children and clears their particles.
void DefaultStopParticles(tf::GameObject& effect);
// Writes into the first text component of the label (its text child).
void DefaultSetLabelText(tf::GameObject& label, std::string_view text);
// Enables and restarts, or disables, the animator on the label.
void DefaultSetLabelAnimation(tf::GameObject& label, bool play);

}  // namespace game
