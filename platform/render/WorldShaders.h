#pragma once

#include <string_view>

namespace tf::platform {

// Shaders of the 3D world. Vertex inputs: 0 position, 1 normal, 2 uv; per instance: 3-6 the
// model matrix, 7 colour, 8 (uv offset, lit, unused), 9 (uv scale, unused).
extern const std::string_view kWorldVertexShader;
extern const std::string_view kWorldFragmentShader;
// Soft round shadows under objects: the same instanced quads, shaded as a radial falloff.
extern const std::string_view kBlobFragmentShader;
// A full-screen triangle in one flat colour (blends the collected shadows into the picture).
extern const std::string_view kFullScreenVertexShader;
extern const std::string_view kFlatFragmentShader;

}  // namespace tf::platform
