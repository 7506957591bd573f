#pragma once

#include <array>
#include <optional>

namespace tf {
class GameObject;
}

namespace game {

// What a tutorial hand points at, and whether the player can tap it yet.
namespace tutorial_target {

// Screen rectangle (min x, min y, max x, max y) of an object as the player sees it: a rectangle
// of the interface (screen or world canvas), else the point of the object (its collider's
// centre); none when it is behind the camera.
std::optional<std::array<float, 4>> ScreenRect(const tf::GameObject& go);

// The nearest tappable thing around a hand (a button or a scene tap detector): its parent
// first, then the parent's other children, going up until one is found; null when none.
const tf::GameObject* TargetOf(const tf::GameObject& hand);

// Whether a tap on the middle of `target` would reach it now: shown on screen, interactable,
// not covered by other interface (a dialog, its dimming mask, a window still closing), and not
// still popping in or inside a window that is still opening or closing.
bool AcceptsTap(const tf::GameObject& target);

}  // namespace tutorial_target
}  // namespace game
