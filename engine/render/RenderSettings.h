#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace tf {

// Scene-wide look: the background, a sky / ground ambient pair (surfaces facing up take the
// sky colour, facing down the ground colour), distance fog, and the grounding shadows drawn
// under objects on the ground plane at `groundHeight`.
class RenderSettings : public Component {
  public:
    RenderSettings() { SetKind(ComponentKind::RenderSettings); }
    std::string_view TypeName() const override { return "RenderSettings"; }

    glm::vec4 clearColor{0.55f, 0.78f, 0.93f, 1.0f};
    glm::vec4 ambientSky{0.62f, 0.70f, 0.82f, 1.0f};
    glm::vec4 ambientGround{0.42f, 0.38f, 0.32f, 1.0f};
    float ambientIntensity = 0.55f;
    glm::vec4 fogColor{0.70f, 0.84f, 0.95f, 1.0f};
    float fogStart = 0.0f;  // fog from this distance to fogEnd; fogEnd <= fogStart turns it off
    float fogEnd = 0.0f;
    float groundHeight = 0.0f;
    float shadowStrength = 0.35f;
};

}  // namespace tf
