#!/usr/bin/env bash
# Sets up a Debian 12 machine for brinelume, builds it, and then either runs
# the tank or runs every test.
#
#   bash scripts/setup.sh run     install what is missing, build, start the tank
#   bash scripts/setup.sh test    install what is missing, build with sanitizers, run all tests
#   bash scripts/setup.sh build   install what is missing and build, nothing else
#   bash scripts/setup.sh windows install what is missing and build the Windows zip
#                                 (build-win/brinelume-windows.zip)
#
# The test mode also cross-builds the Windows programs and runs them under
# wine, and fuzzes each asset loader for about a minute in a clang build
# (build-fuzz); the Windows libraries and the fuzz build's decoders come from
# Debian's source packages (a deb-src entry for bookworm is added when none
# exists).
set -euo pipefail

mode=${1:-run}
case "$mode" in run|test|build|windows) ;; *) echo "usage: $0 run|test|build|windows" >&2; exit 2 ;; esac

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

# What building and running the tank needs.
packages=(
  build-essential cmake pkg-config
  libfreetype-dev libjpeg62-turbo-dev libstb-dev nlohmann-json3-dev libcli11-dev
  freeglut3-dev libgl-dev libgl1-mesa-dri libglx-mesa0
  libx11-dev libxext-dev libxi-dev libxrandr-dev libx11-xcb-dev libxkbcommon-dev libxkbcommon-x11-dev libxss-dev
  libsystemd-dev
  libsdl2-dev libsdl2-mixer-dev libmpg123-dev
  fonts-dejavu-core lame
)
# What the tests and benchmarks need beside it: their libraries, the tools that read pictures back,
# and the X servers, window managers, session bus and tools of the window tests.
test_packages=(
  libgtest-dev libbenchmark-dev libpng-dev libjpeg-turbo-progs
  xvfb xdotool x11-utils x11-apps x11-xserver-utils imagemagick openbox icewm dbus-daemon
  xserver-xorg-core xserver-xorg-video-dummy xfwm4 tint2
)
windows_packages=(g++-mingw-w64-x86-64-posix wine wine64 dpkg-dev unzip)
# The wine tests' locales (the code pages of the folder names) and a display of two monitors.
wine_test_packages=(locales xserver-xephyr)
fuzz_packages=(clang libfuzzer-14-dev libclang-rt-14-dev)  # the runtime: sanitizers and -fsanitize=fuzzer
case "$mode" in test|windows) packages+=("${windows_packages[@]}") ;; esac
case "$mode" in test) packages+=("${test_packages[@]}" "${wine_test_packages[@]}" "${fuzz_packages[@]}") ;; esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
need_root() {
  if [ ${#as_root[@]} -gt 0 ] && ! command -v sudo >/dev/null; then
    echo "Run as root, or install sudo, to $1" >&2
    exit 1
  fi
}
update=
# apt-get source needs a deb-src entry; Debian's own archive for bookworm.
source_list=/etc/apt/sources.list.d/brinelume-src.sources
if [ "$mode" = test ] || [ "$mode" = windows ]; then
  if ! grep -rqsE '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    need_root "add $source_list"
    printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' 'Components: main' \
      'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' | "${as_root[@]}" tee "$source_list" >/dev/null
    update=1
  fi
fi
if [ ${#missing[@]} -gt 0 ]; then update=1; fi
if [ -n "$update" ]; then
  need_root "install: ${missing[*]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
fi
if [ ${#missing[@]} -gt 0 ]; then
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)

# The Windows programs and the zip in build-win: the libraries first (kept
# between runs), then a fresh wine prefix, then the cross build, whose
# generators of the demo assets are built for this machine and run here.
# build_windows ON also builds the programs the wine tests run beside the zip.
build_windows() {
  BRINELUME_JOBS=$jobs bash scripts/windows_libraries.sh build-win
  if [ ! -d build-win/wineprefix ]; then
    WINEPREFIX=$top/build-win/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i
  fi
  cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$top/build-win/winlibs/prefix" -DBRINELUME_TESTS="$1" -DBRINELUME_BENCH=OFF
  cmake --build build-win -j "$jobs"
}

case "$mode" in
  windows)
    build_windows OFF
    echo "Windows zip: $top/build-win/brinelume-windows.zip (unpack into C:\\)"
    ;;
  run|build)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBRINELUME_TESTS=OFF -DBRINELUME_BENCH=OFF
    cmake --build build -j "$jobs"
    if [ "$mode" = run ]; then exec ./build/scene/brinelume; fi
    ;;
  test)
    # The test build is a debug build with address and undefined-behaviour sanitizers.
    build_windows ON
    cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DBRINELUME_SANITIZE=ON -DBRINELUME_BENCH=OFF \
      -DBRINELUME_WINDOWS_BUILD="$top/build-win"
    cmake --build build-test -j "$jobs"
    export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=0}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
    ctest --test-dir build-test --output-on-failure -j "$jobs"
    # Each fuzz target for a minute, side by side, seeded from the test
    # build's demo assets; any finding fails the run.
    BRINELUME_JOBS=$jobs bash scripts/fuzz_libraries.sh build-fuzz
    cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRINELUME_FUZZ=ON \
      -DBRINELUME_FUZZ_SEEDS="$top/build-test/vesk_mat" -DCMAKE_PREFIX_PATH="$top/build-fuzz/fuzzlibs/prefix"
    cmake --build build-fuzz -j "$jobs"
    ctest --test-dir build-fuzz --output-on-failure -j "$jobs"
    ;;
esac
