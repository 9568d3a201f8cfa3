# The fuzz build: the fuzz targets of tests/fuzz over the platform layer's
# asset loaders, with libFuzzer and the address and undefined-behaviour
# sanitizers, built by clang. Of the tank only the platform libraries that a
# target links are built.
#   cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DBRINELUME_FUZZ=ON \
#     -DBRINELUME_FUZZ_SEEDS=$PWD/build-test/vesk_mat
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The fuzz targets need clang: -DCMAKE_CXX_COMPILER=clang++")
endif()
# An undefined-behaviour report ends the run, so that libFuzzer keeps it as a finding.
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
  -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
# The generators too: the built-in font's links the instrumented FreeType.
include(${PROJECT_SOURCE_DIR}/tools/generators/generators.cmake)
include(${PROJECT_SOURCE_DIR}/tools/builtin_font.cmake)
add_subdirectory(platform EXCLUDE_FROM_ALL)
enable_testing()
add_subdirectory(tests/fuzz)
