#!/usr/bin/env bash
# Builds the decoding libraries the fuzz targets reach (libjpeg-turbo,
# FreeType) from Debian's own source packages with clang, the sanitizers
# and libFuzzer's coverage, static, so that the fuzzer sees and checks their
# code as its own. The fuzz build (cmake/fuzz.cmake) finds them through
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
mkdir -p "$root/src" "$prefix"

# library NAME PACKAGE CMAKE_OPTIONS...: unpacks Debian's source package once,
# then configures, builds and installs it once.
library() {
  local name=$1 package=$2
  shift 2
  [ -f "$prefix/.$name.done" ] && return 0
  local source
  source=$(find "$root/src" -maxdepth 1 -mindepth 1 -type d -name "$package-*" | head -n 1)
  if [ -z "$source" ]; then
    (cd "$root/src" && apt-get source -q --download-only "$package" >/dev/null &&
      dpkg-source -x "$package"_*.dsc >/dev/null)
    source=$(find "$root/src" -maxdepth 1 -mindepth 1 -type d -name "$package-*" | head -n 1)
  fi
  echo "Fuzz library: $name from $(basename "$source")"
  local log=$root/build-$name.log
  rm -rf "$root/build-$name"
  {
    CC=clang CXX=clang++ cmake -S "$source" -B "$root/build-$name" -DCMAKE_BUILD_TYPE=None \
      -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DCMAKE_INSTALL_LIBDIR="$prefix/lib" -DBUILD_SHARED_LIBS=OFF "$@" &&
      cmake --build "$root/build-$name" -j "$jobs" && cmake --install "$root/build-$name"
  } >"$log" 2>&1 || { tail -n 30 "$log"; exit 1; }
  rm -rf "$root/build-$name"
  touch "$prefix/.$name.done"
}

# The plain C code: the fuzzer cannot see into SIMD assembly.
library libjpeg-turbo libjpeg-turbo -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF

# The TrueType rasteriser alone, as in the Windows build.
library freetype freetype \
  -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

echo "$prefix"
