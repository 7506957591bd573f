# The setup every target of ours shares (each CMakeLists calls it for its targets): warnings are
# errors on our own code, applied per target so third-party headers stay quiet; and the
# precompiled third-party headers (BuildCost.cmake).
function(timberflow_warnings target)
  timberflow_precompile(${target})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
  # GCC 12's optimiser reports false positives from inside the standard library in these
  # classes (string concatenation, checked optionals); the unoptimised builds keep them on.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE
      $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds>)
  endif()
endfunction()

# Collect a folder's sources recursively; new files are picked up on the next build.
function(timberflow_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Components register themselves for content from their own source files; nothing else may
# reference such a file, so executables take the layer libraries whole.
function(timberflow_link_whole target)
  set(files "")
  foreach(lib ${ARGN})
    list(APPEND files "$<TARGET_FILE:${lib}>")
  endforeach()
  target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${files} "LINKER:--no-whole-archive")
endfunction()
