#!/usr/bin/env bash
# Builds the libraries the Windows programs link that Debian ships no Windows
# build of (FreeType, SDL2, SDL2_mixer, libmpg123) from Debian's own source
# packages, static, with the project's mingw-w64 toolchain file.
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
    (cd "$root/src" && { apt-get source -q --download-only "$package" >/dev/null 2>&1 || true; } && unpack "$package")
    dir=$(find "$root/src" -maxdepth 1 -mindepth 1 -type d -name "$package-*" | head -n 1)
  fi
  echo "$dir"
}

# unpack PACKAGE, in the folder of its .dsc: dpkg-source as usual. An archive
# may lack the upstream signature (.asc) that a package lists beside its
# tarball; then every other file must be there and match the checksums of
# the .dsc, and dpkg-source unpacks without looking for the signature.
unpack() {
  local dsc
  dsc=$(ls "$1"_*.dsc 2>/dev/null | head -n 1)
  [ -n "$dsc" ] || { echo "no source package $1" >&2; return 1; }
  dpkg-source -x "$dsc" >/dev/null 2>&1 && return 0
  local sum size file
  while read -r sum size file; do
    case "$file" in *.asc) continue ;; esac
    echo "$sum  $file" | sha256sum --quiet -c - || { echo "$file of $dsc is missing or damaged" >&2; return 1; }
  done < <(sed -n '/^Checksums-Sha256:/,/^[^ ]/{/^ /p}' "$dsc")
  dpkg-source --no-check -x "$dsc" >/dev/null
}

# build NAME PACKAGE[/FOLDER] CMAKE_OPTIONS...: configures (from FOLDER of
# the source when given), builds and installs once.
build() {
  local name=$1 package=${2%%/*} folder=
  [ "$2" = "$package" ] || folder=/${2#*/}
  shift 2
  local stamp=$prefix/.$name.done
  [ -f "$stamp" ] && return 0
  local source
  source=$(fetch "$package")
  echo "Windows library: $name from $(basename "$source")"
  rm -rf "$root/build-$name"
  cmake -S "$source$folder" -B "$root/build-$name" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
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

build sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON

# SDL2_mixer only mixes the samples libmpg123 decoded: no decoder at all.
build sdl2_mixer_mix_only libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=OFF -DSDL2MIXER_CMD=OFF

# The decoding library alone: no player, no audio output, no network.
build mpg123 mpg123/ports/cmake -DBUILD_PROGRAMS=OFF -DBUILD_LIBOUT123=OFF -DNETWORK=OFF

echo "$prefix"
