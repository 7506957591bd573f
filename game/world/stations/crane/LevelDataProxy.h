#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

class CatchWoodProxy;

// On each robot variant of a crane level model: the carried-log models below it, hidden ones
// included, collected once when the model wakes.
class LevelDataProxy : public tf::Component {
  public:
    std::vector<tf::Handle<CatchWoodProxy>> traWoods;

    void Awake() override { Collect(); }
    void Collect();
    void ShowWoods(bool show);
    std::string_view TypeName() const override { return "LevelDataProxy"; }
};

}  // namespace game
