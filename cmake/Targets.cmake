# The kinds of target the project is made of. Each takes every source file below its own folder.

# Precompiles a set of outside headers once for all the targets that name it as their PCH.
function(tireless_precompiled_header name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch/${name}.cpp CONTENT "")
  add_library(pch_${name} OBJECT ${PROJECT_BINARY_DIR}/pch/${name}.cpp)
  target_precompile_headers(pch_${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/${name}.h)
  target_link_libraries(pch_${name} PUBLIC fmt::fmt Threads::Threads ${ARGN})
endfunction()

tireless_precompiled_header(std)
tireless_precompiled_header(qt Qt6::Quick)
tireless_precompiled_header(test GTest::gtest)

# Lists the files below the current folder, leaving out the folders that are targets of their own.
function(tireless_glob result)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
  file(GLOB_RECURSE nested */CMakeLists.txt)
  foreach(list_file IN LISTS nested)
    cmake_path(GET list_file PARENT_PATH folder)
    if(NOT folder STREQUAL CMAKE_CURRENT_SOURCE_DIR)
      list(FILTER files EXCLUDE REGEX "^${folder}/")
    endif()
  endforeach()
  set(${result} ${files} PARENT_SCOPE)
endfunction()

function(tireless_add_subdirectories parent)
  cmake_path(ABSOLUTE_PATH parent)
  file(GLOB list_files CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
  foreach(list_file IN LISTS list_files)
    cmake_path(GET list_file PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

function(tireless_configure_target name default_pch)
  cmake_parse_arguments(arg "" "PCH" "PUBLIC;PRIVATE" ${ARGN})
  if(NOT arg_PCH)
    set(arg_PCH ${default_pch})
  endif()
  tireless_glob(sources *.cpp *.h)
  target_sources(${name} PRIVATE ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC fmt::fmt Threads::Threads ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  if(NOT arg_PCH STREQUAL "none")
    target_precompile_headers(${name} REUSE_FROM pch_${arg_PCH})
  endif()
endfunction()

# tireless_library(<name> [PCH std|qt|test|none] [PUBLIC <libraries>] [PRIVATE <libraries>])
function(tireless_library name)
  add_library(${name} STATIC)
  tireless_configure_target(${name} std ${ARGN})
endfunction()

# tireless_program(<name> ...), with the arguments of tireless_library.
function(tireless_program name)
  add_executable(${name})
  tireless_configure_target(${name} std ${ARGN})
endfunction()

# tireless_tests(<name> ...) makes the GoogleTest program <name>_tests.
function(tireless_tests name)
  add_executable(${name}_tests)
  tireless_configure_target(${name}_tests test ${ARGN})
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name}_tests PRIVATE TIRELESS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name}_tests PRIVATE GTest::gtest_main)
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                       PROPERTIES TIMEOUT 900)
endfunction()

# tireless_bench(<name> ...) makes the program that `tools/bench <name>` runs.
function(tireless_bench name)
  add_executable(bench_${name})
  tireless_configure_target(bench_${name} std ${ARGN})
  target_include_directories(bench_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tools/src)
  target_compile_definitions(bench_${name} PRIVATE TIRELESS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(bench_${name} PRIVATE benchmark::benchmark)
endfunction()
