# Renders each NAME.sound of this folder and embeds it as sounds/NAME.ogg.
find_program(ESPEAK_NG espeak-ng REQUIRED)

block()
  set(ensemble ${CMAKE_CURRENT_LIST_DIR}/ensemble.txt)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/sounds)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.sound)
  foreach(source IN LISTS sources)
    cmake_path(GET source STEM name)
    set(rendered ${CMAKE_CURRENT_BINARY_DIR}/sounds/${name}.ogg)
    add_custom_command(
      OUTPUT ${rendered}
      COMMAND velmor-sounds ${ensemble} ${source} ${rendered}
      DEPENDS velmor-sounds ${ensemble} ${source}
      COMMENT "Rendering sound ${name}"
      VERBATIM)
    velmor_embed(sounds/${name}.ogg ${rendered})
  endforeach()
endblock()
