#pragma once

#include <glm/vec2.hpp>

#include <functional>

#include "engine/scene/Component.h"

namespace game {

// The tap on a scene object: a release that follows a press on the object (its collider, or a
// collider below it with no detector of its own, under the pointer) within 0.3 s, with the
// pointer moved at most 10 screen units and not over the user interface, raises OnClickEvent.
// A drag is therefore never a tap.
class SceneClickProxy : public tf::Component {
  public:
    static constexpr float kMaxPressSeconds = 0.3f;
    static constexpr float kMaxMovePixels = 10.0f;

    std::function<void()> OnClickEvent;
    double time = 0.0;        // game time of the press
    glm::vec2 downPos{0.0f};  // pointer position at the press

    void Update() override;
    void OnDisable() override { pressed_ = false; }
    std::string_view TypeName() const override { return "SceneClickProxy"; }

    // The detector whose object the pointer is over this frame (one ray cast per frame, shared
    // by every detector), or null.
    static SceneClickProxy* UnderPointer(glm::vec2 screenPosition);

  private:
    bool pressed_ = false;
};

}  // namespace game
