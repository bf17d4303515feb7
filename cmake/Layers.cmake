# Makes the library `target` from every source file below the current folder of src/, except an
# `entry.cpp`, which belongs to an executable, and those listed after APART, which belong to
# libraries of their own. The layer's include path holds only a link to its
# own folder, so it sees no headers but its own and those of the layers that it links.
#
# The system's include folder is on every path, though, so a lower layer lists in MAY_INCLUDE
# what it may include besides the standard library: headers, and folders such as "runtime/" for
# all below them, its own and its lower layers' among them. A test then fails on any other include
# that a file of the layer makes itself. It asks the compiler, which preprocesses each source of
# the layer with its options from compile_commands.json: so a header is checked only when a source
# of the layer includes it, and an include in a group that this build skips (`#if 0`) is not seen.
#
# NEVER_READS names headers, as HEADER or HEADER@SOURCE, whose whole folder the layer's objects
# must not be compiled with, but for the object of SOURCE. A test checks it against what the
# compiler read, which Ninja keeps.
function(velmor_add_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "MAY_INCLUDE;NEVER_READS;APART")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/entry\\.cpp$")
  list(TRANSFORM layer_APART PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  list(REMOVE_ITEM sources ${layer_APART})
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

  if(layer_MAY_INCLUDE)
    add_test(NAME Layers.IncludeOnlyWhatTheyMay/${layer}
             COMMAND velmor-layers ${PROJECT_BINARY_DIR}/compile_commands.json
                     ${CMAKE_CURRENT_SOURCE_DIR} ${layer_MAY_INCLUDE})
  endif()
  if(layer_NEVER_READS AND CMAKE_GENERATOR MATCHES "Ninja")
    velmor_forbidden_folders(forbidden ${layer_NEVER_READS})
    add_test(NAME Layers.AreCompiledWithoutWhatTheyMayNotRead/${layer}
             COMMAND ${CMAKE_COMMAND} -DNINJA=${CMAKE_MAKE_PROGRAM} -DBUILD=${PROJECT_BINARY_DIR}
                     -DTOOL=$<TARGET_FILE:velmor-layers> -DTARGET=${target} -DFORBIDDEN=${forbidden}
                     -P ${PROJECT_SOURCE_DIR}/cmake/CheckCompiled.cmake)
  endif()
endfunction()

# Sets `result` to the folders of the headers, each as FOLDER or FOLDER@SOURCE, joined by "|".
function(velmor_forbidden_folders result)
  set(folders "")
  foreach(rule IN LISTS ARGN)
    string(REPLACE "@" ";" parts ${rule})
    list(GET parts 0 header)
    string(MAKE_C_IDENTIFIER "VELMOR_HEADER_${header}" found)
    find_path(${found} ${header} PATH_SUFFIXES SDL2 REQUIRED)
    cmake_path(APPEND ${found} ${header} OUTPUT_VARIABLE path)
    cmake_path(GET path PARENT_PATH folder)
    list(LENGTH parts count)
    if(count EQUAL 2)
      list(GET parts 1 source)
      string(APPEND folder "@${source}")
    endif()
    list(APPEND folders ${folder})
  endforeach()
  list(JOIN folders "|" joined)
  set(${result} ${joined} PARENT_SCOPE)
endfunction()
