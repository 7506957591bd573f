#pragma once

namespace game {

// The tappable advertisement items of a world scene; the payload of their placement and reset
// messages.
enum class SceneAdItem : int { CarSpeed = 0, NewWoodLine = 1, FlyWoodBox = 2 };

}  // namespace game
