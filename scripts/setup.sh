#!/usr/bin/env bash
# Sets up a Debian 12 machine for brinelume, builds it, and then either runs
# the tank or runs every test.
#
#   bash scripts/setup.sh run     install what is missing, build, start the tank
#   bash scripts/setup.sh test    install what is missing, build with sanitizers, run all tests
#   bash scripts/setup.sh build   install what is missing and build, nothing else
set -euo pipefail

mode=${1:-run}
case "$mode" in run|test|build) ;; *) echo "usage: $0 run|test|build" >&2; exit 2 ;; esac

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

packages=(
  build-essential cmake pkg-config
  libfreetype-dev libstb-dev nlohmann-json3-dev libcli11-dev
  freeglut3-dev libgl-dev libgl1-mesa-dri libglx-mesa0
  libx11-dev libxi-dev libx11-xcb-dev libxkbcommon-dev libxkbcommon-x11-dev
  libsdl2-dev libsdl2-mixer-dev
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core lame
  xvfb xdotool x11-utils x11-apps imagemagick
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Run as root, or install sudo, to install: ${missing[*]}" >&2; exit 1; }
    as_root=(sudo)
  fi
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
case "$mode" in
  run|build)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBRINELUME_TESTS=OFF -DBRINELUME_BENCH=OFF
    cmake --build build -j "$jobs"
    if [ "$mode" = run ]; then exec ./build/scene/brinelume; fi
    ;;
  test)
    # The test build is a debug build with address and undefined-behaviour sanitizers.
    cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DBRINELUME_SANITIZE=ON -DBRINELUME_BENCH=OFF
    cmake --build build-test -j "$jobs"
    export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=0}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
    ctest --test-dir build-test --output-on-failure -j "$jobs"
    ;;
esac
