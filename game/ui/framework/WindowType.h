#pragma once

namespace game {

// The interface layer a window lives in; later layers draw on top of earlier ones.
enum class WindowType : int { Normal = 0, Modal = 1, Tips = 2, System = 3 };

// How a window appears and disappears.
enum class OpenAnimType : int {
    None = 0,
    Position = 1,
    Scale = 2,
    Alpha = 3,
    ScaleAndAlpha = 4,
    Custom = 5
};

// Whether a pooled dimming mask is free or held by an open window.
enum class UIMaskState : int { None = 0, Use = 1 };

}  // namespace game
