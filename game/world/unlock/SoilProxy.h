#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

// A soil template of the truck world's unlock animation: the pieces it is made of (its
// direct children, collected when it wakes).
class SoilProxy : public tf::Component {
  public:
    std::vector<tf::Handle<tf::GameObject>> childList;

    void Awake() override;

    std::string_view TypeName() const override { return "SoilProxy"; }
};

}  // namespace game
