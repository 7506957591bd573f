# Warnings are errors on our own code; applied per target so third-party headers stay quiet.
function(timberflow_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
endfunction()

# Collect a folder's sources recursively; new files are picked up on the next build.
function(timberflow_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${out} ${found} PARENT_SCOPE)
endfunction()
