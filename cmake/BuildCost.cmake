# What keeps the build cheap as the code grows: CI makes three full builds on small machines.

# Precompiled headers: the standard and third-party headers most of our files include are parsed
# once per target instead of once per file. Every target gets them through timberflow_warnings
# (the setup all our targets share); test targets add GoogleTest.
option(TIMBERFLOW_PCH "Precompile the heavy standard and third-party headers" ON)

set(TIMBERFLOW_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <string> <string_view> <unordered_map> <utility> <vector>
  <fmt/format.h> <nlohmann/json.hpp>
  <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp> <glm/mat4x4.hpp> <glm/geometric.hpp>
  <glm/gtc/quaternion.hpp> <glm/gtc/matrix_transform.hpp>)

function(timberflow_precompile target)
  if(TIMBERFLOW_PCH)
    target_precompile_headers(${target} PRIVATE ${TIMBERFLOW_PCH_HEADERS} ${ARGN})
  endif()
endfunction()

# ccache caches files built with a precompiled header only when told to trust it; without this
# every worktree sharing the cache would compile everything again.
if(TIMBERFLOW_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CMAKE_SOURCE_DIR}/cmake/ccache-pch.sh")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>)
  endif()
endif()
