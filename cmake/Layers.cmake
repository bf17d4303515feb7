# Makes the library `target` from every source file below the current folder of src/, except an
# `entry.cpp`, which belongs to an executable. The layer's include path holds only a link to its
# own folder, so it sees no headers but its own and those of the layers that it links.
function(velmor_add_layer target)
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
endfunction()
