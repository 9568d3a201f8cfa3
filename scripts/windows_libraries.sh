#!/usr/bin/env bash
# Builds the libraries the Windows programs link that Debian ships no Windows
# build of (FreeType, libjpeg-turbo, SDL2, SDL2_mixer, libmpg123) from
# Debian's own source packages, static, with the project's mingw-w64
# toolchain file.
#
#   bash scripts/windows_libraries.sh BUILD_DIR
#
# Sources land in BUILD_DIR/winlibs/src and the libraries in
# BUILD_DIR/winlibs/prefix; a library already installed there is kept, so a
# rebuild repeats nothing. Needs a deb-src entry (scripts/setup.sh adds one).
set -euo pipefail

build=$(mkdir -p "$1" && cd "$1" && pwd)
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
root=$build/winlibs
prefix=$root/prefix
jobs=${BRINELUME_JOBS:-$(nproc)}

label="Windows library"
cmake_options=(-DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release)
source "$top/scripts/source_packages.bash"

# Only the TrueType rasteriser is used: no compressed fonts, no PNG glyphs, no shaping.
build freetype freetype \
  -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

# The libjpeg API alone, in plain C: its SIMD code gives the same pixels as
# the C code for the accurate integer DCT the tank decodes with.
build libjpeg-turbo libjpeg-turbo -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF

build sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON

# SDL2_mixer only mixes the samples libmpg123 decoded: no decoder at all.
build sdl2_mixer_mix_only libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=OFF -DSDL2MIXER_CMD=OFF

# The decoding library alone: no player, no audio output, no network.
build mpg123 mpg123/ports/cmake -DBUILD_PROGRAMS=OFF -DBUILD_LIBOUT123=OFF -DNETWORK=OFF

echo "$prefix"
