# Each target sees only the folders its layer may include, as the table
# include_layers.txt beside this file says; tests/check_layers.sh checks the
# includes of the tree against the same table. A target's include root is a
# view in the build folder that holds, at their own paths, links to exactly
# the folders of its row, so an include that goes up the layers names no file
# and fails to compile. A target's layer is the layer of its source files.
# Includes relative to the including file ("../scene/x.h") reach past any
# include root; only the check catches those.
# Included once every target exists.

set(layer_table ${CMAKE_CURRENT_LIST_DIR}/include_layers.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${layer_table})
set(layer_views ${CMAKE_BINARY_DIR}/include_views)

set(layers)
set(layer_roots)
file(STRINGS ${layer_table} table_lines REGEX "^(layer|root) ")
foreach(line IN LISTS table_lines)
  if(line MATCHES "^layer ([^:]+):(.*)$")
    list(APPEND layers ${CMAKE_MATCH_1})
    separate_arguments(layer_folders_${CMAKE_MATCH_1} UNIX_COMMAND "${CMAKE_MATCH_2}")
  elseif(line MATCHES "^root (.+)$")
    list(APPEND layer_roots ${CMAKE_MATCH_1})
  endif()
endforeach()

# Sets out to the longest layer that holds the path (relative to the source
# folder), or to nothing.
function(corvala_layer_of path out)
  set(found "")
  foreach(layer IN LISTS layers)
    string(LENGTH "${layer}" length)
    string(LENGTH "${found}" found_length)
    if(path MATCHES "^${layer}/" AND length GREATER found_length)
      set(found ${layer})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The views are made afresh, so a folder taken out of a row is gone from its
# view too.
file(REMOVE_RECURSE ${layer_views})
foreach(layer IN LISTS layers)
  string(REPLACE "/" "-" view_name ${layer})
  set(layer_view_${layer} ${layer_views}/${view_name})
  file(MAKE_DIRECTORY ${layer_view_${layer}})
  foreach(folder IN LISTS layer_folders_${layer})
    set(inside_another FALSE)
    foreach(other IN LISTS layer_folders_${layer})
      if(folder MATCHES "^${other}/")
        set(inside_another TRUE)
      endif()
    endforeach()
    if(NOT inside_another)
      get_filename_component(parent ${layer_view_${layer}}/${folder} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${layer_view_${layer}}/${folder} SYMBOLIC)
    endif()
  endforeach()
endforeach()

function(corvala_targets_in directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    corvala_targets_in(${subdirectory} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Sets out to the layer of the target's sources in the source folder, or to
# nothing when it compiles none of them.
function(corvala_layer_of_target target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(target_folder ${target} SOURCE_DIR)
  set(target_layer "")
  foreach(source IN LISTS sources)
    if(source MATCHES "\\$<")
      continue()
    endif()
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${target_folder})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    file(RELATIVE_PATH in_build ${CMAKE_BINARY_DIR} ${source})
    if(relative MATCHES "^\\.\\./" OR (NOT in_build MATCHES "^\\.\\./"
                                       AND NOT CMAKE_BINARY_DIR STREQUAL CMAKE_SOURCE_DIR))
      continue()
    endif()
    corvala_layer_of(${relative} layer)
    if(NOT layer)
      message(FATAL_ERROR "${relative} of target ${target} is in no layer of ${layer_table}")
    elseif(target_layer AND NOT layer STREQUAL target_layer)
      message(FATAL_ERROR "Target ${target} compiles files of two layers, ${target_layer} and ${layer}")
    endif()
    set(target_layer ${layer})
  endforeach()
  set(${out} ${target_layer} PARENT_SCOPE)
endfunction()

corvala_targets_in(${CMAKE_SOURCE_DIR} all_targets)
foreach(target IN LISTS all_targets)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
    continue()
  endif()
  corvala_layer_of_target(${target} layer)
  if(NOT layer)
    continue()
  endif()
  target_include_directories(${target} PRIVATE ${layer_view_${layer}})
  # A root of the layer serves the layer's targets and those that link them.
  foreach(root IN LISTS layer_roots)
    corvala_layer_of(${root}/ root_layer)
    if(root_layer STREQUAL layer)
      target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/${root})
    endif()
  endforeach()
endforeach()
