#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "game/ui/framework/WindowType.h"

namespace game {

// A window's settings, authored on the root of its layout.
class WindowInfo : public tf::Component {
  public:
    WindowType windowType = WindowType::Normal;
    OpenAnimType openAnimType = OpenAnimType::None;
    OpenAnimType closeAnimType = OpenAnimType::None;
    float animTime = 0.3f;
    // A tap outside the content closes the window.
    bool closeOnEmpty = false;
    // A dimming mask sits behind the window while it is open.
    bool mask = false;
    // Start (open) and end (close) position of the Position animation, and its resting place.
    glm::vec3 defaultPos{0.0f};
    glm::vec3 openPos{0.0f};
    // Opening a window closes the open windows of its group; 0 is no group.
    int group = 0;

    std::string_view TypeName() const override { return "WindowInfo"; }
};

}  // namespace game
