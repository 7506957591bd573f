#pragma once

#include <glm/vec2.hpp>

#include <vector>

#include "engine/scene/Component.h"

namespace tf {

enum class CanvasRenderMode { ScreenSpace = 0, WorldSpace = 1 };

// The root of a UI tree. A screen-space canvas covers the window: its rectangle is the screen
// in canvas units, scaled from the reference resolution (1080×1920 portrait) so that the layout
// keeps its proportions on any window; its world units are screen pixels (origin bottom-left).
// A world-space canvas keeps its own rectangle and transform.
class Canvas : public Component {
  public:
    Canvas() { SetKind(ComponentKind::Canvas); }
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    int sortingOrder = 0;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;  // 0: scale with width, 1: with height

    float scaleFactor() const { return scaleFactor_; }
    // Places a screen-space canvas for a window of `screen` pixels.
    void FitScreen(glm::vec2 screen);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Every active and enabled canvas, in the order they were enabled.
    static const std::vector<Canvas*>& Active();

  private:
    float scaleFactor_ = 1.0f;
};

}  // namespace tf
