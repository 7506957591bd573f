#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tf {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace tf

namespace game {

// On a working character (lumberjack, porter): its animator, its work effect and the log
// models it carries, bottom first. Filled in the content.
class LumberyardsItemProxy : public tf::Component {
  public:
    tf::Handle<tf::Animator> atorNpc;
    tf::Handle<tf::ParticleSystem> attackFx;
    std::vector<tf::Handle<tf::GameObject>> objTimbers;
    // The content names the log models by their paths below the character.
    std::vector<std::string> objTimberPaths;

    void Awake() override;

    std::string_view TypeName() const override { return "LumberyardsItemProxy"; }
};

}  // namespace game
