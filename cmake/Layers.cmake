# Makes the library `target` from every source file below the current folder of src/, except an
# `entry.cpp`, which belongs to an executable. The layer's include path holds only a link to its
# own folder, so it sees no headers but its own and those of the layers that it links.
#
# The system's include folder is on every path, though, so a lower layer names in SEES what it may
# include besides the standard library: headers, and folders such as "runtime/" for all below
# them, its own and its lower layers' among them. A test then fails on any other include.
function(velmor_add_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SEES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/entry\\.cpp$")
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC velmor_options)
  velmor_precompile_headers(${target})

  file(RELATIVE_PATH layer ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  set(link ${root}/${layer})
  cmake_path(GET link PARENT_PATH folder)
  file(MAKE_DIRECTORY ${folder})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})

  if(layer_SEES)
    add_test(NAME Layers.IncludeOnlyWhatTheyMay/${layer}
             COMMAND velmor-layers ${CMAKE_CURRENT_SOURCE_DIR} ${layer_SEES})
  endif()
endfunction()
