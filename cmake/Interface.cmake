# Interface code: C++ items that layouts can name, and the layouts themselves.

# tireless_interface_library(<name> ...), with the arguments of tireless_library.
# It also defines RegisterQmlTypes_<name>(), which makes every QML_ELEMENT class below the folder known to layouts.
# One generated source a subfolder holds the meta-objects, so an edited header recompiles only its neighbours'.
function(tireless_interface_library name)
  tireless_library(${name} PCH qt ${ARGN})
  target_link_libraries(${name} PUBLIC Qt6::Quick)

  tireless_glob(headers *.h)
  foreach(header IN LISTS headers)
    cmake_path(GET header PARENT_PATH folder)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/src)
    string(MAKE_C_IDENTIFIER ${folder} group)
    list(APPEND groups ${group})
    list(APPEND headers_${group} ${header})
  endforeach()
  list(REMOVE_DUPLICATES groups)

  set(script ${PROJECT_SOURCE_DIR}/cmake/qml_types.py)
  foreach(group IN LISTS groups)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/types_${group}.cpp)
    add_custom_command(
      OUTPUT ${source}
      COMMAND Python3::Interpreter -B ${script} $<TARGET_FILE:Qt6::moc> ${PROJECT_SOURCE_DIR}/src RegisterFolder_${group}
              ${source} ${headers_${group}}
      DEPENDS ${script} ${headers_${group}} ${PROJECT_SOURCE_DIR}/src/ui/base/Properties.h
      COMMENT "Generating the meta-objects of ${group}")
    target_sources(${name} PRIVATE ${source})
    string(APPEND declarations "void RegisterFolder_${group}();\n")
    string(APPEND calls "    RegisterFolder_${group}();\n")
  endforeach()

  set(source ${CMAKE_CURRENT_BINARY_DIR}/RegisterQmlTypes.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "${declarations}\nvoid RegisterQmlTypes_${name}() {\n${calls}}\n")
  target_sources(${name} PRIVATE ${source})
endfunction()

# The target `layouts` gathers the .qml files of the given folders under share/tireless/qml.
function(tireless_layouts)
  list(TRANSFORM ARGN APPEND /*.qml OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE layouts CONFIGURE_DEPENDS ${patterns})
  file(GLOB enumerations ${PROJECT_SOURCE_DIR}/src/frame/define/*Types.h)
  set(script ${PROJECT_SOURCE_DIR}/cmake/qml_layouts.py)
  set(texts ${PROJECT_SOURCE_DIR}/data/tables/Text.tsv)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/layouts.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND Python3::Interpreter -B ${script} ${TIRELESS_SHARE_DIR}/qml ${texts} ${enumerations} ${layouts}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${script} ${texts} ${enumerations} ${layouts}
    COMMENT "Gathering the layouts")
  add_custom_target(layouts ALL DEPENDS ${stamp})
endfunction()
