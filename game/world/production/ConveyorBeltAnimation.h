#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tf {
class MeshRenderer;
}

namespace game {

// Scrolls the belt texture of the workshop's conveyors: every belt renderer below this object
// (objects named "Belt…") shares one offset that runs from maxYOffset down to minYOffset and
// jumps back.
class ConveyorBeltAnimation : public tf::Component {
  public:
    float animationSpeed = 1.0f;
    float maxYOffset = -0.5f;
    float minYOffset = -1.5f;
    std::string texturePropertyName = "_MainTex";
    float currentYOffset = -0.5f;

    void Start() override;
    void Update() override;
    std::string_view TypeName() const override { return "ConveyorBeltAnimation"; }

  private:
    void Collect();
    std::vector<tf::Handle<tf::MeshRenderer>> belts_;
};

}  // namespace game
