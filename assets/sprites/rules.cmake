file(GLOB sprites CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.sprite)
set(table ${CMAKE_CURRENT_BINARY_DIR}/sprites.txt)
add_custom_command(
  OUTPUT ${table}
  COMMAND velmor-sprites table ${CMAKE_CURRENT_LIST_DIR} ${table}
  DEPENDS velmor-sprites ${sprites} ${CMAKE_CURRENT_LIST_DIR}/order.txt
  COMMENT "Building the sprite table"
  VERBATIM)
velmor_embed(sprites.txt ${table})
