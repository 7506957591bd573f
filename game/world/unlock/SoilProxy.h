#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

// On a soil template: the earth heaps a lane's opening leaves behind, listed in the content.
class SoilProxy : public tf::Component {
  public:
    std::vector<tf::Handle<tf::GameObject>> childList;
    // The content names the heaps by their paths below the soil object.
    std::vector<std::string> childPaths;

    void Awake() override;

    // Hidden under the pool's root with every heap at full size.
    void Reset();
    std::string_view TypeName() const override { return "SoilProxy"; }
};

}  // namespace game
