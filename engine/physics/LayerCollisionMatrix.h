#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Layers.h"

namespace tf {

// Which layers collide with which (symmetric, 32 × 32). Everything collides by default.
// Contacts, triggers and the pairs Bullet considers all follow it; queries use their own mask.
class LayerCollisionMatrix {
  public:
    LayerCollisionMatrix() { Reset(); }

    void Reset() { rows_.fill(0xFFFFFFFFu); }
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const { return !Collides(a, b); }
    bool Collides(int a, int b) const {
        if (!Valid(a) || !Valid(b)) {
            return false;
        }
        return ((rows_[static_cast<std::size_t>(a)] >> b) & 1u) != 0;
    }
    // The layers that `layer` collides with, as a mask.
    std::uint32_t CollisionMask(int layer) const {
        return Valid(layer) ? rows_[static_cast<std::size_t>(layer)] : 0u;
    }

  private:
    static bool Valid(int layer) { return layer >= 0 && layer < Layers::kCount; }
    std::array<std::uint32_t, Layers::kCount> rows_{};
};

}  // namespace tf
