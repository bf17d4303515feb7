# The display face, drawn by hand.
set(face ${CMAKE_CURRENT_BINARY_DIR}/velmor)
add_custom_command(
  OUTPUT ${face}.png ${face}.xml
  COMMAND velmor-font sheet ${CMAKE_CURRENT_LIST_DIR}/velmor.font ${face}.png ${face}.xml
  DEPENDS velmor-font ${CMAKE_CURRENT_LIST_DIR}/velmor.font
  COMMENT "Building the display font"
  VERBATIM)
velmor_embed(font/velmor.png ${face}.png)
velmor_embed(font/velmor.xml ${face}.xml)

# The face for running text: Shinonome, which is in the public domain.
find_path(SHINONOME_DIR shnmk14.pcf.gz PATHS /usr/share/fonts/X11/misc REQUIRED)
foreach(size 14 16)
  math(EXPR half "${size} / 2")
  set(fonts ${SHINONOME_DIR}/shnm${half}x${size}a.pcf.gz ${SHINONOME_DIR}/shnmk${size}.pcf.gz)
  set(glyphs ${CMAKE_CURRENT_BINARY_DIR}/text${size}.glyphs)
  add_custom_command(
    OUTPUT ${glyphs}
    COMMAND velmor-font table ${fonts} ${glyphs}
    DEPENDS velmor-font ${fonts}
    COMMENT "Building the ${size} px text font"
    VERBATIM)
  velmor_embed(font/text${size}.glyphs ${glyphs})
endforeach()
