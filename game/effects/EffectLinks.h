#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tf {
class GameObject;
}

namespace game {

// The game's money text: three significant digits with the unit suffix.
std::string DefaultAmountText(double amount);
// Plays the particle system on the object's root with its children; how long until the pool
// takes it back: the root's main duration + its longest start lifetime.
std::optional<float> DefaultPlayParticles(tf::GameObject& effect);
// Stops the root's particle system and its children and clears their particles.
void DefaultStopParticles(tf::GameObject& effect);
// Writes into the first text component of the label (its text child).
void DefaultSetLabelText(tf::GameObject& label, std::string_view text);
// Enables and restarts, or disables, the animator on the label.
void DefaultSetLabelAnimation(tf::GameObject& label, bool play);

// What the pooled effects need from parts built elsewhere: the engine's particle, text and
// animator components, the money text, the boost multiplier and the main camera. Each link has
// a plain default so the effects run headless; the owning part sets its link when it lands
// (and tests set fakes).
struct EffectLinks {
    // Starts the particle system on the object's root; returns how long it plays (main
    // duration + constant start lifetime), or nothing when the object has no particle system.
    static inline std::function<std::optional<float>(tf::GameObject&)> playParticles =
        DefaultPlayParticles;
    static inline std::function<void(tf::GameObject&)> stopParticles = DefaultStopParticles;

    // The coin label's text child and its animator.
    static inline std::function<void(tf::GameObject&, std::string_view)> setLabelText =
        DefaultSetLabelText;
    // Enables (and restarts from the first frame) or disables the label's animation.
    static inline std::function<void(tf::GameObject&, bool)> setLabelAnimation = [](tf::GameObject&,
                                                                                    bool) {};

    // The display text of an amount of money (three significant digits with a unit suffix).
    static inline std::function<std::string(double)> amountText = DefaultAmountText;
    // The total boost multiplier.
    static inline std::function<float()> totalBoostMul = [] { return 1.0f; };
    // The main camera's object, or nullptr.
    static inline std::function<tf::GameObject*()> mainCamera = [] {
        return static_cast<tf::GameObject*>(nullptr);
    };

    // Puts every link back to its default.
    static void Reset();
};

}  // namespace game
