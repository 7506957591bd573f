/*
 * Clears or sets one bit in each of two rows, keeping the matrix symmetric; if either layer is
 * invalid, nothing changes.
 */
#include "engine/physics/LayerCollisionMatrix.h"

namespace tf {

void LayerCollisionMatrix::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) {
        return;
    }
    auto& ra = rows_[static_cast<std::size_t>(a)];
    auto& rb = rows_[static_cast<std::size_t>(b)];
    if (ignore) {
        ra &= ~(1u << b);
        rb &= ~(1u << a);
    } else {
        ra |= 1u << b;
        rb |= 1u << a;
    }
}

}  // namespace tf
