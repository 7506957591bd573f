#pragma once

#include <string_view>

#include "game/ui/framework/SoundType.h"

namespace tf {
class Component;
class GameObject;
class Text;
class Transform;
}  // namespace tf

namespace game {

// Small helpers the HUD and its windows share when writing their state to their controls.
namespace ui_controls {

// Shows or hides an object (nothing without one); untouched when already so.
void Show(tf::GameObject* go, bool visible);
void Show(tf::Component* control, bool visible);
bool IsShown(const tf::Component* control);
// The press animation of buttons and tapped objects: 0.9, 1.1, 1.0 over 0.1 s each, and
// exactly 1 at the end.
void PlayPress(tf::Transform& transform);
void PlaySound(SoundType sound);
// Shows `value` (a language key or a number) on `text` unless it already shows it: amounts are
// refreshed on every station action, and most refreshes change nothing.
void SetText(tf::Text* text, std::string_view value);

}  // namespace ui_controls

}  // namespace game
