#pragma once

namespace game {

// Which item's countdown a RefSceneTime message is about.
enum class ScenenAdType : int { NewLine = 0, CarSpeed = 1, WoodBox = 2 };

}  // namespace game
