#pragma once

#include <string_view>

namespace tf::platform {

// The 2D batcher's shaders: one draw mixes sprites (atlas colour), text (glyph coverage) and
// flat colour, and clips each vertex's graphic to its mask rectangle in window pixels.
extern const std::string_view kUiVertexShader;
extern const std::string_view kUiFragmentShader;

}  // namespace tf::platform
