#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

// A vehicle skin set: the normal look and the ad look of a head or car body. Vehicles copy
// the chosen look (shape, size, material) onto their own body renderer.
class SkinmeshProxy : public tf::Component {
  public:
    tf::Handle<tf::MeshRenderer> normalMesh;
    tf::Handle<tf::MeshRenderer> adMesh;

    // Gives `target` the ad look or the normal one; nothing when either side is missing.
    void ApplyTo(tf::MeshRenderer* target, bool ad) const;

    std::string_view TypeName() const override { return "SkinmeshProxy"; }
};

}  // namespace game
