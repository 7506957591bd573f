#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvents.h"

namespace tf {

class Canvas;
class GameObject;
class Graphic;

// The UI's per-frame work: pointer events at the start of the frame (press, release, click,
// drag, routed to handlers up from the topmost graphic under the pointer) and the layout pass
// after LateUpdate (canvases fitted to the screen, content fitted, groups arranged, anchors
// applied). One per engine.
class UiSystem {
  public:
    UiSystem();
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* Current();

    void ProcessPointers();
    void UpdateLayout();

    // Every ray-cast target under a screen point, front to back.
    void Raycast(glm::vec2 screenPoint, std::vector<Graphic*>& hits);
    GameObject* TopmostAt(glm::vec2 screenPoint);
    // Whether the pointer (the primary one by default) is over a UI element.
    bool IsPointerOverGameObject(int pointerId = 0);
    // Screen-space canvases in drawing order (back to front).
    const std::vector<Canvas*>& CanvasesInOrder();

    float dragThreshold = 10.0f;

  private:
    struct PointerState {
        bool active = false;
        PointerEventData data;
        Handle<GameObject> press;
        Handle<GameObject> drag;
    };
    void Press(PointerState& p, glm::vec2 position);
    void Move(PointerState& p, glm::vec2 position, glm::vec2 delta);
    void Release(PointerState& p, glm::vec2 position);
    void CollectCanvases();

    std::array<PointerState, 10> pointers_;
    std::vector<Canvas*> canvases_;
    std::vector<Graphic*> graphics_;
    std::vector<Graphic*> hits_;
};

}  // namespace tf
