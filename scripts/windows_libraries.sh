#!/usr/bin/env bash
# Builds the libraries the Windows programs link that Debian ships no Windows
# build of (FreeType, libjpeg-turbo, SDL2, SDL2_mixer) from Debian's own
# source packages, static, with the project's mingw-w64 toolchain file.
#
#   bash scripts/windows_libraries.sh BUILD_DIR
#
# Sources land in BUILD_DIR/winlibs/src and the libraries in
# BUILD_DIR/winlibs/prefix; a library already installed there is kept, so a
# rebuild repeats nothing. Needs a deb-src entry (scripts/setup.sh adds one).
set -euo pipefail

build=$(mkdir -p "$1" && cd "$1" && pwd)
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
toolchain=$top/cmake/mingw-w64.cmake
root=$build/winlibs
prefix=$root/prefix
jobs=${BRINELUME_JOBS:-$(nproc)}
mkdir -p "$root/src" "$prefix"

# fetch PACKAGE: unpacks Debian's source package (its patches applied) once.
fetch() {
  local package=$1
  local dir
  dir=$(find "$root/src" -maxdepth 1 -mindepth 1 -type d -name "$package-*" | head -n 1)
  if [ -z "$dir" ]; then
    (cd "$root/src" && apt-get source -q --download-only "$package" >/dev/null && dpkg-source -x "$package"_*.dsc >/dev/null)
    dir=$(find "$root/src" -maxdepth 1 -mindepth 1 -type d -name "$package-*" | head -n 1)
  fi
  echo "$dir"
}

# build NAME PACKAGE CMAKE_OPTIONS...: configures, builds and installs once.
build() {
  local name=$1 package=$2
  shift 2
  local stamp=$prefix/.$name.done
  [ -f "$stamp" ] && return 0
  local source
  source=$(fetch "$package")
  echo "Windows library: $name from $(basename "$source")"
  rm -rf "$root/build-$name"
  cmake -S "$source" -B "$root/build-$name" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$root/build-$name.log" 2>&1 || { tail -n 30 "$root/build-$name.log"; exit 1; }
  cmake --build "$root/build-$name" -j "$jobs" >>"$root/build-$name.log" 2>&1 || { tail -n 30 "$root/build-$name.log"; exit 1; }
  cmake --install "$root/build-$name" >>"$root/build-$name.log" 2>&1 || { tail -n 30 "$root/build-$name.log"; exit 1; }
  rm -rf "$root/build-$name"
  touch "$stamp"
}

# Only the TrueType rasteriser is used: no compressed fonts, no PNG glyphs, no shaping.
build freetype freetype \
  -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

# The libjpeg API alone, in plain C: its SIMD code gives the same pixels as
# the C code for the accurate integer DCT the tank decodes with.
build libjpeg-turbo libjpeg-turbo -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF

build sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON

# MP3 through the decoder SDL2_mixer carries itself; no other codec library.
build sdl2_mixer libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_MINIMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF

echo "$prefix"
