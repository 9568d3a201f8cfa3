#!/usr/bin/env bash
# Builds the decoding libraries the fuzz targets reach (libjpeg-turbo,
# FreeType, libmpg123) from Debian's own source packages with clang, the
# sanitizers and libFuzzer's coverage, static, so that the fuzzer sees and
# checks their code as its own. The fuzz build (cmake/fuzz.cmake) finds them through
# CMAKE_PREFIX_PATH.
#
#   bash scripts/fuzz_libraries.sh BUILD_DIR
#
# Sources land in BUILD_DIR/fuzzlibs/src and the libraries in
# BUILD_DIR/fuzzlibs/prefix; a library already installed there is kept.
# Needs a deb-src entry (scripts/setup.sh adds one).
set -euo pipefail

build=$(mkdir -p "$1" && cd "$1" && pwd)
root=$build/fuzzlibs
prefix=$root/prefix
jobs=${BRINELUME_JOBS:-$(nproc)}
flags="-O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"

label="Fuzz library"
cmake_options=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined")
source "$(dirname "${BASH_SOURCE[0]}")/source_packages.bash"

# The plain C code: the fuzzer cannot see into SIMD assembly.
build libjpeg-turbo libjpeg-turbo -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF

# The TrueType rasteriser alone, as in the Windows build.
build freetype freetype \
  -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

# The decoding library alone, as in the Windows build. Its synthesis filters
# stay in assembly; the parsing the fuzzer is after is C.
build mpg123 mpg123/ports/cmake -DBUILD_PROGRAMS=OFF -DBUILD_LIBOUT123=OFF -DNETWORK=OFF

echo "$prefix"
