# Puts files into the executable, where the runtime finds them by name.

# Adds `file`, which may be generated, as the asset `name`.
function(velmor_embed name file)
  set_property(DIRECTORY APPEND PROPERTY VELMOR_ASSET_NAMES ${name})
  set_property(DIRECTORY APPEND PROPERTY VELMOR_ASSET_FILES ${file})
endfunction()

# Adds every file of the current source folder that matches `pattern`, under its relative path.
function(velmor_embed_sources pattern)
  file(GLOB names CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${pattern})
  foreach(name IN LISTS names)
    velmor_embed(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  endforeach()
endfunction()

# Makes the library `target` from all the assets added in the current folder.
function(velmor_add_asset_library target)
  get_property(names DIRECTORY PROPERTY VELMOR_ASSET_NAMES)
  get_property(files DIRECTORY PROPERTY VELMOR_ASSET_FILES)
  set(ASSET_LINES "")
  set(index 0)
  foreach(name file IN ZIP_LISTS names files)
    string(APPEND ASSET_LINES "    ASSET(${index}, \"${name}\", \"${file}\") \\\n")
    math(EXPR index "${index} + 1")
  endforeach()
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbeddedAssets.cpp.in ${source} @ONLY)
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${files}")
  add_library(${target} STATIC ${source})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  # A compiler cache does not see the files that the assembler reads.
  set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")
endfunction()
