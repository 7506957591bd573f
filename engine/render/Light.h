#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace tf {

// The scene's sun: a directional light shining along its object's forward axis.
class Light : public Component {
  public:
    Light() { SetKind(ComponentKind::Light); }
    std::string_view TypeName() const override { return "Light"; }

    glm::vec4 color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
};

}  // namespace tf
