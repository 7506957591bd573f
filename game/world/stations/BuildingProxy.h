#pragma once

#include "engine/scene/Component.h"
#include "game/data/RefEnums.h"

namespace game {

// Marks a station spot in a loop world's "FloorPoint_{n}" object: which station of the world
// stands here and of which kind.
class BuildingProxy : public tf::Component {
  public:
    FloorChildType BuildingType = FloorChildType::Axe;
    game::FloorType FloorType = game::FloorType::Lumberyards;

    std::string_view TypeName() const override { return "BuildingProxy"; }
};

}  // namespace game
