set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The build folder mirrors an installation: programs in bin/, their files in share/tireless/.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(TIRELESS_SHARE_DIR ${PROJECT_BINARY_DIR}/share/tireless)
file(MAKE_DIRECTORY ${TIRELESS_SHARE_DIR})

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# Growth formulas must round alike on every device, so no fused multiply-add.
add_compile_options(-ffp-contract=off)
# Qt needs it, and programs must match the libraries they share a precompiled header with.
add_compile_options(-fPIC)
# Lets ccache reuse precompiled headers.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold)

if(TIRELESS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()
