# What keeps the build cheap as the code grows: CI builds everything twice (release, and debug
# under the sanitizers) on small machines.

# Precompiled headers: the standard and third-party headers most of our files include are parsed
# once per target instead of once per file (a third less compile time in release, a sixth in
# debug). Every target gets them through timberflow_warnings, the setup all our targets share;
# test targets add GoogleTest.
# With ccache they are off by default: a precompiled header is built per build tree, so files
# built with one never hit the cache that the worktrees share, which saves more than the header.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(timberflow_pch_default OFF)
else()
  set(timberflow_pch_default ON)
endif()
option(TIMBERFLOW_PCH "Precompile the heavy standard and third-party headers" ${timberflow_pch_default})

set(TIMBERFLOW_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <string> <string_view> <unordered_map> <utility> <vector>
  <fmt/format.h> <nlohmann/json.hpp>
  <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp> <glm/mat4x4.hpp> <glm/geometric.hpp>
  <glm/gtc/quaternion.hpp> <glm/gtc/matrix_transform.hpp>)

# Building the header costs about what it saves on eight files: smaller targets go without.
function(timberflow_precompile target)
  get_target_property(sources ${target} SOURCES)
  list(LENGTH sources count)
  if(TIMBERFLOW_PCH AND count GREATER_EQUAL 8)
    target_precompile_headers(${target} PRIVATE ${TIMBERFLOW_PCH_HEADERS} ${ARGN})
  endif()
endfunction()
