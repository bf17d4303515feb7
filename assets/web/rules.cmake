# The house advertisements. Every device gets the same two pages, under its own names, with the
# link from the settings.
set(settings ${PROJECT_SOURCE_DIR}/config/settings.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${settings})
file(READ ${settings} settings)
string(JSON AD_LINK GET "${settings}" adLink)
string(REPLACE "&" "&amp;" AD_LINK "${AD_LINK}")
string(REPLACE "\"" "&quot;" AD_LINK "${AD_LINK}")

foreach(size 320x50 300x250)
  configure_file(web/ad${size}.html web/ad${size}.html @ONLY)
  foreach(device android iphone)
    velmor_embed(web/nend_velmor${size}_${device}.html
                 ${CMAKE_CURRENT_BINARY_DIR}/web/ad${size}.html)
  endforeach()
endforeach()
velmor_embed_sources(web/*.css)
