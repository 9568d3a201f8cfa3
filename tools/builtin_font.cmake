# The built-in font: make_builtin_font renders a freely licensed monospaced
# font into coverage bitmaps that brinelume_platform compiles
# (platform/CMakeLists.txt adds the generated source).
set(BRINELUME_BUILTIN_FONT_SOURCE "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
  CACHE FILEPATH "TrueType font the built-in font is rendered from")
set(BRINELUME_BUILTIN_FONT_SIZE 13 CACHE STRING "Pixel size of the built-in font")
if(NOT EXISTS ${BRINELUME_BUILTIN_FONT_SOURCE})
  message(FATAL_ERROR "The built-in font needs ${BRINELUME_BUILTIN_FONT_SOURCE} (Debian: fonts-dejavu-core)")
endif()

set(BRINELUME_BUILTIN_FONT_DATA ${PROJECT_BINARY_DIR}/generated/builtin_font_data.cpp)

add_custom_command(OUTPUT ${BRINELUME_BUILTIN_FONT_DATA}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated
  COMMAND ${BRINELUME_MAKE_BUILTIN_FONT} ${BRINELUME_BUILTIN_FONT_SOURCE} ${BRINELUME_BUILTIN_FONT_SIZE}
    ${BRINELUME_BUILTIN_FONT_DATA}
  DEPENDS ${BRINELUME_MAKE_BUILTIN_FONT} ${BRINELUME_GENERATORS} ${BRINELUME_BUILTIN_FONT_SOURCE}
  COMMENT "Built-in font bitmaps")
add_custom_target(builtin_font_data DEPENDS ${BRINELUME_BUILTIN_FONT_DATA})
