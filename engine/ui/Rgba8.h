#pragma once

#include <cstdint>

namespace tf {

// An 8-bit-per-channel colour as written in text colour tags (#RRGGBB or #RRGGBBAA).
struct Rgba8 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

}  // namespace tf
