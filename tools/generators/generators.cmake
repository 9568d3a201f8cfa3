# The generators, for the build that runs them; the top folder includes
# this file. BRINELUME_MAKE_PICTURES, BRINELUME_MAKE_SOUNDS and
# BRINELUME_MAKE_BUILTIN_FONT name each for a custom command's COMMAND and
# DEPENDS; BRINELUME_GENERATORS is what such a command depends on besides.
#
# A cross build makes them for the machine that builds, as a project of
# their own (no toolchain file, the host's compiler and libraries), so that
# they run natively: the assets it packs are then the very bytes a native
# build makes, where the same programs run under an emulator would round
# some of their floating-point maths otherwise.
if(CMAKE_CROSSCOMPILING)
  include(ExternalProject)
  set(_host ${CMAKE_BINARY_DIR}/host-generators)
  ExternalProject_Add(host_generators
    SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}
    BINARY_DIR ${_host}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
    INSTALL_COMMAND ""
    BUILD_ALWAYS TRUE
    BUILD_BYPRODUCTS ${_host}/make_pictures ${_host}/make_sounds ${_host}/make_builtin_font)
  set(BRINELUME_MAKE_PICTURES ${_host}/make_pictures)
  set(BRINELUME_MAKE_SOUNDS ${_host}/make_sounds)
  set(BRINELUME_MAKE_BUILTIN_FONT ${_host}/make_builtin_font)
  set(BRINELUME_GENERATORS host_generators)
else()
  add_subdirectory(${CMAKE_CURRENT_LIST_DIR} ${CMAKE_BINARY_DIR}/tools/generators)
  set(BRINELUME_MAKE_PICTURES make_pictures)
  set(BRINELUME_MAKE_SOUNDS make_sounds)
  set(BRINELUME_MAKE_BUILTIN_FONT make_builtin_font)
  set(BRINELUME_GENERATORS "")
endif()
