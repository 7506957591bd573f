#pragma once

#include "engine/scene/Component.h"

namespace game {

// Marks a log model that hangs on a crane's hook while it carries wood.
class CatchWoodProxy : public tf::Component {
  public:
    std::string_view TypeName() const override { return "CatchWoodProxy"; }
};

}  // namespace game
