#pragma once

#include <glm/vec3.hpp>

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace game {

// The game's button: pressed, it eases down by `scaleMul` in a tenth of a second (and shows
// `pressedSprite` on its image when given); released, it eases back to the scale it was made
// with.
class ScaleButton : public tf::Button {
  public:
    bool NeedScale = true;
    std::string pressedSprite;

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(tf::PointerEventData& e) override;
    void OnPointerUp(tf::PointerEventData& e) override;

  private:
    void Show(bool pressed);
    glm::vec3 restScale_{1.0f};
    std::string restSprite_;
    tf::Tween tween_;
    bool down_ = false;
};

}  // namespace game
