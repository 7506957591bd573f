#pragma once

#include <glm/vec3.hpp>

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace tf {

// A tappable UI element. Click fires when a press is released over the same button (not after
// a drag that scrolled a list). With `needScale` it shrinks by `scaleMul` while pressed.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
  public:
    bool interactable = true;
    bool needScale = false;
    float scaleMul = 0.1f;

    void AddListener(std::function<void()> onClick) { onClick_.push_back(std::move(onClick)); }
    void RemoveAllListeners() { onClick_.clear(); }
    // Press and release notifications (the button's pressed state changes).
    std::function<void()> onPress;
    std::function<void()> onRelease;

    bool pressed() const { return pressed_; }
    // Runs the click listeners as a tap would (input scripts and tests tap by path).
    void Click();
    bool IsInteractable() const;

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

  private:
    void SetPressed(bool pressed);
    std::vector<std::function<void()>> onClick_;
    bool pressed_ = false;
    glm::vec3 restScale_{1.0f};
};

}  // namespace tf
